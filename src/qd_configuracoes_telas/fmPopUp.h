// Unit fmPopUp: the small reminder that slides up at the bottom right of the
// screen with one line of text; it never takes the focus from the window the
// user works in and closes itself after 25 seconds.
#pragma once

#include <Forms.h>

#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class TSpeedButton;
class TztGradient;
class TztHyperLabel;
class TztLabel;

class TfrmPopUp : public TForm {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TfrmPopUp(QWidget* Owner = nullptr);

    // Shows the notice on top without activating it (TForm::Show activates).
    void Show();
    void SetTexto(const QString& Texto);
    // Run when the user clicks the text, with the pop-up as sender.
    TNotifyEvent AoClicarTexto;

    void TextLabelClick();
    void Image1Click();
    void lblOpcoesClick();
    void Timer1Timer();

protected:
    // Closing frees the pop-up.
    void FormClose(TCloseAction& Action) override;

    TztGradient* pnlCabecalho{};
    QLabel* imgCabecalho{};
    TztLabel* lblCabecalho{};
    TSpeedButton* Image1{};
    TztHyperLabel* TextLabel{};
    TztHyperLabel* lblOpcoes{};
    QTimer Timer1{this};  // a child of the form; as a member it is destroyed first

private:
    void CriarComponentes();
};
