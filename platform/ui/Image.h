#pragma once

#include <memory>

#include <string>

#include "platform/anim/Material.h"
#include "platform/ui/Graphic.h"

namespace Engine {

// A picture drawn from a sprite name (the back-end turns names into placeholder pictures), tinted by
// the colour. A Filled image shows only fillAmount of itself, cut along the fill method from its
// origin. Whether it is drawn at all is the component's enabled flag.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    Type type() const { return type_; }
    void setType(Type value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod value) { fillMethod_ = value; }
    // 0..1; values outside are clamped, a NaN reads as 0.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float value);
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int value) { fillOrigin_ = value; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool value) { fillClockwise_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool value) { preserveAspect_ = value; }
    // A material whose float "_Dissolve" (from -0.5: whole, to 1: gone) dissolves the picture.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> value) { material_ = std::move(value); }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    std::shared_ptr<Material> material_;
};

}  // namespace Engine
