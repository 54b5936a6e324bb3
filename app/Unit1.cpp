#include "Unit1.h"

#include "Application.h"
#include "BoxText.h"
#include "Conversions.h"
#include "FormDescription.h"
#include "FormFont.h"
#include "PatternGrid.h"
#include "Shape.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

QColor ColourOf(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A label outside a layout keeps the size it had when shown; this one follows
// its text.
void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

QColor Grey(int level) {
    return QColor::fromRgb(GreyColour(level));
}

void PaintGrey(QLineEdit* box, int level) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Grey(level));
    palette.setColor(QPalette::Text, Grey(BoxTextLevel(level, true)));
    palette.setColor(QPalette::Disabled, QPalette::Text, Grey(BoxTextLevel(level, false)));
    box->setPalette(palette);
}

// The drawing of the menu entry, in every size it was rendered.
QIcon ToolIcon() {
    QIcon icon;
    for (const QString& image : QDir(":/icons").entryList({"*.png"}))
        icon.addFile(":/icons/" + image);
    return icon;
}

// Puts the user back at a box whose text was refused, ready to type over it.
void FocusForRetyping(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    CreateControls();
    CentreOnScreen();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    using namespace FormDescription;
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(Form.caption));
    setWindowIcon(ToolIcon());
    setFixedSize(Form.clientWidth, Form.clientHeight);
    setFont(FormFont(Form.font));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);

    for (const LabelSpec& entry : Labels) {
        auto* label = new QLabel(this);
        label->setObjectName(entry.name);
        label->setFont(FormFont(entry.font));
        if (entry.teal) {
            QPalette teal = label->palette();
            teal.setColor(QPalette::WindowText, ColourOf(Teal));
            label->setPalette(teal);
        }
        label->move(entry.left, entry.top);
        SetCaption(label, QString::fromUtf8(entry.caption));
    }

    for (const ButtonSpec& entry : Buttons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), this);
        button->setObjectName(entry.name);
        button->setGeometry(entry.left, entry.top, entry.width, entry.height);
        button->setEnabled(entry.enabled);
        // Enter presses the focused button, as Space does; outside a dialog
        // no button is the default, so Enter elsewhere presses none.
        button->setAutoDefault(true);
    }

    std::array<PatternGrid*, Grids.size()> grids = {&EditX1, &EditX2, &EditX3, &EditX4, &EditY};
    for (std::size_t g = 0; g < Grids.size(); ++g) {
        const GridSpec& entry = Grids[g];
        for (int b = 0; b < PixelCount; ++b) {
            auto* box = new QLineEdit(QString::fromUtf8(entry.defaults[b]), this);
            box->setObjectName(QString("%1_%2").arg(entry.name).arg(b + 1));
            box->setAccessibleName(QString("%1, box %2").arg(entry.accessible).arg(b + 1));
            box->setGeometry(entry.left + (b % 3) * BoxSpacing, entry.top + (b / 3) * BoxSpacing,
                             BoxWidth, BoxHeight);
            box->setEnabled(entry.enabled);
            (*grids[g])[b] = box;
        }
    }

    Shape1 = new TShape(this);
    Shape1->setObjectName(Marker.name);
    Shape1->setGeometry(Marker.left, Marker.top, Marker.width, Marker.height);
    Shape1->setFillColour(ColourOf(Marker.fill));
    Shape1->setVisible(Marker.visible);

    auto label = [this](const char* name) { return findChild<QLabel*>(name); };
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Label4 = label("Label4");
    Label5 = label("Label5");
    Label6 = label("Label6");
    Label7 = label("Label7");
    LblX1 = label("LblX1");
    LblX2 = label("LblX2");
    LblX3 = label("LblX3");
    LblX4 = label("LblX4");
    LblRoof = label("LblRoof");
    auto button = [this](const char* name) { return findChild<QPushButton*>(name); };
    BtnNew = button("BtnNew");
    BtnInit = button("BtnInit");
    BtnPCA = button("BtnPCA");
    BtnInput = button("BtnInput");
    BtnDistance = button("BtnDistance");

    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (const char* name : TabOrder) {
        if (auto* control = findChild<QPushButton*>(name)) {
            chain(control);
            continue;
        }
        for (std::size_t g = 0; g < Grids.size(); ++g)
            if (qstrcmp(Grids[g].name, name) == 0)
                for (QLineEdit* box : *grids[g])
                    chain(box);
    }
    EditX1[0]->setFocus();

    connect(BtnNew, &QPushButton::clicked, this, Guarded([this] { BtnNewClick(); }));
    connect(BtnInit, &QPushButton::clicked, this, Guarded([this] { BtnInitClick(); }));
    connect(BtnPCA, &QPushButton::clicked, this, Guarded([this] { BtnPCAClick(); }));
    connect(BtnInput, &QPushButton::clicked, this, Guarded([this] { BtnInputClick(); }));
    connect(BtnDistance, &QPushButton::clicked, this, Guarded([this] { BtnDistanceClick(); }));
}

// Without a window manager nobody else places the window.
void TForm1::CentreOnScreen() {
    if (const QScreen* screen = this->screen()) {
        QRect client = rect();
        client.moveCenter(screen->availableGeometry().center());
        setGeometry(client);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::FormCreate() {
    state = std::make_unique<TFormState>();
    state->InitArrays();
}

void TForm1::FormClose() {
    state.reset();
}

void TForm1::BtnNewClick() {
    BtnInit->setEnabled(true);
    BtnPCA->setEnabled(false);
    for (QLineEdit* box : EditY)
        box->setEnabled(false);
    BtnInput->setEnabled(false);
    BtnDistance->setEnabled(false);
    Shape1->hide();
    SetCaption(LblRoof, "");
}

void TForm1::ReadPatternGrid(const PatternGrid& boxes, Pattern& destination) {
    for (int slot = 0; slot < PixelCount; ++slot) {
        QLineEdit* box = boxes[SlotBox[slot] - 1];
        double value;
        try {
            value = StrToFloat(box->text().toStdString());
        } catch (const ConversionError& e) {
            ShowException(ConversionError(box->accessibleName().toStdString() + ": " + e.what()));
            FocusForRetyping(box);
            Abort();
        }
        if (!IsGreyLevel(value)) {
            MessageBox("Invalid Inpout", "Error");
            FocusForRetyping(box);
            return;
        }
        destination[slot] = value;
        PaintGrey(box, GreyLevel(value));
    }
}

void TForm1::ReadPatterns() {
    ReadPatternGrid(EditX1, state->X1);
    ReadPatternGrid(EditX2, state->X2);
    ReadPatternGrid(EditX3, state->X3);
    ReadPatternGrid(EditX4, state->X4);
}

void TForm1::BtnInitClick() {
    ReadPatterns();
    BtnPCA->setEnabled(true);
}

void TForm1::BtnPCAClick() {
    const int nrot = state->Decompose();
    SetCaption(LblRoof, QString::fromStdString("Eigen Roof =" + IntToStr(nrot)));
    state->SelectAndProject();
    BtnInput->setEnabled(true);
    for (QLineEdit* box : EditY)
        box->setEnabled(true);
    for (QLabel* label : {LblX1, LblX2, LblX3, LblX4})
        SetCaption(label, "");
}

void TForm1::BtnInputClick() {
    ReadPatternGrid(EditY, state->Y);
    state->ProjectInput();
    BtnDistance->setEnabled(true);
    Shape1->hide();
}

int TForm1::ComputeDistances(int count) {
    const std::array<double, PatternCount> distances = state->Distances();
    const int index = NearestPattern(distances);
    const std::array<QLabel*, PatternCount> labels = {LblX1, LblX2, LblX3, LblX4};
    for (int k = 0; k < count; ++k)
        SetCaption(labels[k], QString::fromStdString(IntToStr(RoundedDistance(distances[k]))));
    return index;
}

void TForm1::BtnDistanceClick() {
    const int index = ComputeDistances(PatternCount);
    Shape1->show();
    Shape1->move(FormDescription::MarkerLefts[index], Shape1->y());
}
