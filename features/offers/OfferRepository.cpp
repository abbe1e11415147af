#include "features/offers/OfferRepository.h"

OfferRepository::OfferRepository() = default;

const Vellicor::Bean::BeanTable& OfferRepository::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<OfferRepository>().provides<IOfferRepository>();
    return table;
}
