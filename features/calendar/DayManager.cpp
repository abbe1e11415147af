/*
 * Compares the local calendar day with the last one in the saved record and mails the change.
 * checkDay does the comparison and also rearms the countdown to midnight, so tick only has to
 * subtract frame time and call it again when the time is up.
 */
#include "features/calendar/DayManager.h"

#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/core/Time.h"
#include "platform/time/Clock.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

DayManager::DayManager() = default;

const Vellicor::Bean::BeanTable& DayManager::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<DayManager>()
                                                       .inject(&DayManager::_data)
                                                       .handle<&DayManager::checkDay>(MailEnum::GC_START)
                                                       .handle<&DayManager::tick>(MailEnum::TICK);
    return table;
}

void DayManager::checkDay() {
    const Engine::DateTime now = Vellicor::Utils::getCurrentDateTime();
    if (_data) {
        const std::int64_t today = Vellicor::Utils::convertDateTimeToDay1970(now);
        // Only a later day counts: a clock set back neither sends NEW_DAY nor lowers lastDay.
        if (_data->lastDay < today) {
            // Stored before the mail goes out, so a second check on the same day sends nothing.
            _data->lastDay = today;
            _data->dayEnter += 1;
            GM::sendMail(MailEnum::NEW_DAY, static_cast<int>(now.GetDayOfWeek()));
        }
    }
    timeLeftToEndDay = static_cast<double>(Vellicor::Utils::getSecondsToEndDay(now));
}

void DayManager::tick() {
    if (timeLeftToEndDay == 0.0) return;
    timeLeftToEndDay -= static_cast<double>(Engine::Time::deltaTime());
    if (timeLeftToEndDay <= 0.0) checkDay();
}
