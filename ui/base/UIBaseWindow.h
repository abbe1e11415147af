#pragma once

#include <string>

#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"

// Base of every window and popup. While a window's object is active it counts as open: the board
// controller's open-window count `isGui` is one higher and board input is ignored.
class UIBaseWindow : public Vellicor::Bean::BeanComponent {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    // Activates the window's object, which opens it.
    void Show();
    virtual void Hide();
    // False once the window's object is gone, else whether the object itself is active.
    bool IsActive() const;
    // The window's class name.
    virtual std::string getName() const;
    void OnClick() {}

    void OnEnable() override;
    void OnDisable() override;
};
