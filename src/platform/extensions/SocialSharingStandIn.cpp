/*
 * Runs a local composer from request to outcome. displaySocialComposerView copies its arguments
 * into the draft and opens a sheet; its buttons lead to post or cancel, and both go through close,
 * which takes down the sheet and empties the draft before the event is dispatched. The sheet
 * pointer doubles as the sign that a composer is open, so the draft belongs to one composer at a
 * time.
 */
#include "platform/extensions/SocialSharingStandIn.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/Draw.h"
#include "platform/classic/Shape.h"
#include "platform/codec/Picture.h"
#include "platform/extensions/StandInArt.h"
#include "platform/extensions/StandInSheet.h"
#include "platform/host/Files.h"
#include "platform/host/Journal.h"

namespace platform {
namespace {

// These places are in units from the card's top-left corner, since everything here is added as a
// child of the card.
constexpr Rect NOTICE = {12, 40, 256, 14};
constexpr Rect PREVIEW = {20, 60, 240, 176};
constexpr Rect MESSAGE_BOX = {18, 244, 244, 52};
constexpr double MESSAGE_PADDING = 5;
constexpr Point CANCEL_BUTTON = {30, 304};
constexpr Point POST_BUTTON = {146, 304};
constexpr size_t FILE_NUMBER_DIGITS = 4;

}  // namespace

bool SocialSharing::isSupported() {
    return SocialSharingStandIn::i().supported;
}

SocialSharing& SocialSharing::i() {
    return SocialSharingStandIn::i();
}

SocialSharingStandIn& SocialSharingStandIn::i() {
    return runScoped<SocialSharingStandIn>();
}

bool SocialSharingStandIn::isSocialServiceAvailable(Text serviceType) const {
    return availableServices.contains(serviceType);
}

void SocialSharingStandIn::displaySocialComposerView(Text serviceType, Text message,
                                                     const BitmapData* image, OptionalText url) {
    // A request is dropped without an event while a composer is open or when the service is not in
    // availableServices.
    if (sheet || !isSocialServiceAvailable(serviceType)) return;
    // The link becomes part of the message: "Hello" with the url "abc" is shown, written and
    // recorded as "Hello abc". The last member starts without a picture, so none is carried over.
    draft = {std::string(serviceType), url ? concat(message, ' ', *url) : concat(message), {}};
    if (image) draft.picture = *image;
    openSheet();
}

void SocialSharingStandIn::openSheet() {
    sheet = StandInSheet::open("composer", "standin_panel");
    sheet->addText(concat("A stand-in for ", draft.service), NOTICE, StandInArt::WOOD);
    if (draft.picture) addPreview(*draft.picture);

    // The box is added before the message so that the text is drawn on top of it.
    StandInArt::drawBox(sheet->card->emplaceChild<classic::Shape>()->graphics, MESSAGE_BOX,
                        StandInArt::CREAM_LIGHT, StandInArt::CREAM_SHADE);
    const Rect lines = {MESSAGE_BOX.x + MESSAGE_PADDING, MESSAGE_BOX.y,
                        MESSAGE_BOX.width - 2 * MESSAGE_PADDING, MESSAGE_BOX.height};
    sheet->addText(draft.message, lines, StandInArt::WOOD_OUTLINE)->setName("shareMessage");

    // Set before the Cancel button is made, which takes its action from here; the back key and the
    // button then do the same.
    sheet->onBack = {this, &SocialSharingStandIn::cancel};
    sheet->addButton("shareCancel", "standin_cancel", CANCEL_BUTTON, sheet->onBack);
    sheet->addButton("sharePost", "standin_post", POST_BUTTON, {this, &SocialSharingStandIn::post});
}

// Resampled once, to the pixels that it covers: the stage's own scaling is too coarse for this.
void SocialSharingStandIn::addPreview(const BitmapData& picture) {
    // The smaller ratio keeps the whole picture inside PREVIEW and its proportions intact. A
    // picture of 480 by 320 has ratios 0.5 and 0.55, so it is shown at 240 by 160 units, at x 20
    // and y 68. Small pictures are enlarged by the same rule.
    const double fit = std::min(PREVIEW.width / picture.width(), PREVIEW.height / picture.height());
    const double width = std::ceil(picture.width() * fit);
    const double height = std::ceil(picture.height() * fit);
    const double x = std::floor(PREVIEW.center().x - width / 2);
    const double y = std::floor(PREVIEW.center().y - height / 2);
    // The frame reaches 3 units beyond the picture on each side: one of outline and two of cream.
    StandInArt::drawBox(sheet->card->emplaceChild<classic::Shape>()->graphics,
                        {x - 3, y - 3, width + 6, height + 6}, StandInArt::CREAM_LIGHT,
                        StandInArt::WOOD);

    // The card is already magnified by this factor. At a scale of 2.5, 240 by 160 units need 600
    // by 400 pixels, and the inverse scale set on the bitmap below brings them back to 240 by 160
    // units.
    const double scale = StandInArt::scale();
    auto pixels = std::make_shared<BitmapData>(toInt(std::ceil(width * scale)),
                                               toInt(std::ceil(height * scale)));
    classic::draw(*pixels, picture,
                  Matrix::scaling(pixels->rect().width / picture.width(),
                                  pixels->rect().height / picture.height()),
                  true);
    const auto preview = sheet->card->emplaceChild<classic::Bitmap>(pixels);
    preview->setName("sharePicture");
    preview->setPosition(x, y);
    preview->setScale(1 / scale);
}

void SocialSharingStandIn::writeDraft() const {
    int number = 1;
    // Both endings are passed even for a draft without a picture, so that the text and the picture
    // can share one number.
    const std::string stem =
        Files::freeDocumentStem("Share", number, FILE_NUMBER_DIGITS, {".txt", ".png"});
    // The picture is written first, so when that fails no text file is left behind.
    if (draft.picture) Files::write(stem + ".png", Picture::encodePng(*draft.picture));
    Files::write(stem + ".txt", asBytes(draft.message));
}

void SocialSharingStandIn::post() {
    try {
        writeDraft();
    } catch (const FileError& error) {
        logError("[SocialSharingStandIn::post] ", error.what());
        // A draft that could not be written ends as a cancelled composer, so the caller still gets
        // one outcome and no share is recorded.
        return cancel();
    }
    // Has to come before close, which empties the draft.
    Journal::i().record("share", "service", draft.service, "message", draft.message);
    onComposerFinished.dispatch(close());
}

void SocialSharingStandIn::cancel() {
    onComposerCancelled.dispatch(close());
}

SocialSharing::Outcome SocialSharingStandIn::close() {
    // With the pointer cleared before the caller dispatches, a listener can open the next composer
    // at once.
    std::exchange(sheet, nullptr)->removeFromParent();
    return {std::exchange(draft, {}).service};
}

}  // namespace platform
