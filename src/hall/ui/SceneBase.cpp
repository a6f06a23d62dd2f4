/*
 * Gives a full-screen scene its background picture and its touch and key listeners. The
 * constructor picks an image, draws it into an off-screen texture and adds that texture's sprite
 * as a child, then attaches the listeners and keeps them so that they can be switched on and off.
 * The back key goes through onClose, which takes the scene off its parent.
 */
#include "hall/ui/SceneBase.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "hall/HallGlobals.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/ui/ModalListeners.h"

namespace hall {

namespace {
constexpr const char* kHallBg = "images/Hall3/bg.png";
constexpr const char* kAddinBg = "images/addin/hall/bg.png";

// Applies only the projection matrix, so the vertices must arrive already moved by the node's own
// transform.
constexpr const char* kVertex = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// Weighted average of the texels around p, out to blurRadius, with weights falling to 0 at the
// edge. Radius 8 and sampleNum 4 give steps of 2, so 8 x 8 = 64 reads per pixel; the centre weighs
// 64 of a total of 1024. Cost grows with the square of sampleNum. Dividing by count keeps the
// brightness, and the guard avoids a zero step.
constexpr const char* kFragment = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
vec4 blur(vec2 p) {
    if (blurRadius > 0.0 && sampleNum > 1.0) {
        vec4 col = vec4(0);
        vec2 unit = 1.0 / resolution.xy;
        float r = blurRadius;
        float sampleStep = r / sampleNum;
        float count = 0.0;
        for (float x = -r; x < r; x += sampleStep) {
            for (float y = -r; y < r; y += sampleStep) {
                float weight = (r - abs(x)) * (r - abs(y));
                col += texture2D(CC_Texture0, p + vec2(x * unit.x, y * unit.y)) * weight;
                count += weight;
            }
        }
        return col / count;
    }
    return texture2D(CC_Texture0, p);
}
void main() {
    gl_FragColor = blur(v_texCoord) * v_fragmentColor;
})";
}  // namespace

SceneBase::SceneBase() {
    buildBackground();
    setName("SceneBase");
    // shared_from_this cannot be used in a constructor, so the callbacks hold a plain this and the
    // listeners must not outlive the scene.
    auto pair = ModalListeners::attach(
        this, [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); },
        [this](engine::Event* e) { onKeyBack(e); });
    touch_ = pair.first;
    keys_ = pair.second;
}

const char* SceneBase::fragmentSource() { return kFragment; }

void SceneBase::buildBackground() {
    bool animated = theConfigMgr && theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_ANIMATION);
    // The addin picture is used only when it exists and animation is off; a missing configuration
    // counts as off.
    if (animated || !engine::FileUtils::instance().isFileExist(kAddinBg))
        backgroundImage_ = kHallBg;
    else
        backgroundImage_ = kAddinBg;

    auto win = engine::Director::getInstance()->getWinSize();
    auto sprite = engine::Sprite::create(backgroundImage_);
    sprite->setName("blur_source");
    sprite->setPosition(win.width / 2, win.height / 2);
    auto imageSize = sprite->getContentSize();
    // A window wider than the image stretches it on each axis separately: 1280 x 720 in a 1600 x
    // 720 window scales by 1.25 and 1. The size tests prevent a division by zero.
    if (win.width > imageSize.width && imageSize.width > 0 && imageSize.height > 0) {
        sprite->setScale(win.width / imageSize.width, win.height / imageSize.height);
    }
    blurProgram_ = engine::ShaderProgram::createWithSources(kVertex, kFragment);
    if (blurProgram_) {
        // The image's pixel size lets the shader turn offsets in pixels into texture coordinates.
        blurProgram_->setUniformVec2("resolution", imageSize.width, imageSize.height);
        blurProgram_->setUniformFloat("blurRadius", kBlurRadius);
        blurProgram_->setUniformFloat("sampleNum", kBlurSamples);
    }
    // The cast cuts off fractions, and the lower bound of 1 keeps an empty image from asking for a
    // zero-sized target.
    int w = std::max(1, static_cast<int>(imageSize.width * sprite->getScaleX()));
    int h = std::max(1, static_cast<int>(imageSize.height * sprite->getScaleY()));
    blurTarget_ = engine::RenderTexture::create(w, h);
    blurTarget_->beginWithClear(0, 0, 0, 0);
    blurTarget_->draw(*sprite);
    blurTarget_->end();
    auto blurred = blurTarget_->getSprite();
    if (!blurred) return;
    blurred->setName("blur_background");
    blurred->setPosition(sprite->getPosition());
    // A render texture's rows run bottom up, so its sprite would stand on its head without the
    // flip.
    blurred->setFlippedY(true);
    addChild(blurred);
}

// Touch and keys have separate listeners, so either can be muted while the other still works.
void SceneBase::setTouchEnabled(bool on) { touch_->setEnabled(on); }
void SceneBase::setKeyboardEnabled(bool on) { keys_->setEnabled(on); }

void SceneBase::onKeyBack(engine::Event* event) {
    if (event) event->stopPropagation();
    onClose();
}

void SceneBase::onClose() { removeFromParent(); }

}  // namespace hall
