#include "engine/RenderTexture.h"
#include "engine/ShaderProgram.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::BlendFactor;
using engine::RenderTexture;

TEST(RenderTexture, RecordsTheDrawingRecipeAndIgnoresDrawsOutsideBeginEnd) {
    engine::Log::clear();
    auto rt = RenderTexture::create(120, 120);
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->format(), engine::PixelFormat::RGBA8888);
    rt->draw("early", {});
    rt->beginWithClear(0, 0, 0, 0);
    rt->draw("mask", {BlendFactor::One, BlendFactor::Zero});
    rt->draw("avatar", {BlendFactor::DstAlpha, BlendFactor::Zero});
    rt->end();
    rt->draw("late", {});

    EXPECT_EQ(rt->steps(), (std::vector<std::string>{"begin", "clear 0,0,0,0", "draw mask", "draw avatar", "end"}));
    ASSERT_EQ(rt->draws().size(), 2u);
    EXPECT_EQ(rt->draws()[1].blend, (engine::BlendFunc{BlendFactor::DstAlpha, BlendFactor::Zero}));
    EXPECT_TRUE(engine::Log::contains("draw of 'late' outside begin/end ignored"));
    EXPECT_FALSE(RenderTexture::create(0, 10));

    auto shown = rt->getSprite();
    EXPECT_TRUE(shown->isFlippedY());
    EXPECT_EQ(shown->getContentSize(), engine::Size(120, 120));
}

TEST(ShaderProgram, KeepsSourcesAndUniformValues) {
    auto blur = engine::ShaderProgram::createWithSources("void main(){}", "uniform vec2 resolution;");
    ASSERT_TRUE(blur);
    blur->setUniformVec2("resolution", 1364, 768);
    blur->setUniformFloat("blurRadius", 15);
    blur->setUniformFloat("sampleNum", 5);
    blur->setUniformFloat("sampleNum", 6);
    EXPECT_EQ(blur->uniform("resolution"), (std::vector<float>{1364, 768}));
    EXPECT_EQ(blur->uniform("sampleNum"), (std::vector<float>{6}));
    EXPECT_TRUE(blur->uniform("missing").empty());
    EXPECT_FALSE(engine::ShaderProgram::createWithSources("", "x"));
}

}  // namespace
