#pragma once

#include "game/framework/ISubcriber.h"

// Turns ordinary play into shuttle progress. Not a bean: it subscribes itself, before any bean, to the
// mails it counts.
class ShuttleTaskManager : public Vellicor::Observer::ISubcriber {
public:
    ShuttleTaskManager();

    void sendMail(const Vellicor::Observer::Mail& inMail) override;
};
