#include "Dialogs.h"

#include "Forms.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

namespace Dialogs_impl {
bool TemTela() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal");
}
}  // namespace Dialogs_impl

void LargoParaOTitulo(QDialog& Caixa) {
    // Title bars draw in bold; the close, maximise and minimise buttons and
    // the icon take the rest.
    QFont fonte = Caixa.font();
    fonte.setBold(true);
    const int largura = QFontMetrics(fonte).horizontalAdvance(Caixa.windowTitle()) + 120;
    // A message box sizes itself from its layout, whatever its minimum width.
    if (auto* grade = qobject_cast<QGridLayout*>(Caixa.layout()))
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grade->rowCount(), 0, 1,
                       grade->columnCount());
    else
        Caixa.setMinimumWidth(qMax(Caixa.minimumWidth(), largura));
}

void MostrarErroFatal(const QString& Texto) {
    if (!Dialogs_impl::TemTela()) return;
    const QString titulo = Application ? Application->Title() : QApplication::applicationDisplayName();
    QMessageBox caixa(QMessageBox::Critical, titulo, Texto, QMessageBox::NoButton);
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);   // no translation file needed
    LargoParaOTitulo(caixa);
    caixa.exec();
}

namespace Dialogs_impl {

QMessageBox::Icon Icone(int Flags) {
    switch (Flags & 0x00F0) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int CaixaDeMensagem(const QString& Texto, const QString& Titulo, int Flags) {
    const int botoes = Flags & 0x000F;
    if (!TemTela()) return RespostaSemEscolha(Flags);

    QMessageBox caixa(Icone(Flags), Titulo, Texto, QMessageBox::NoButton, DonoDaCaixaDeMensagem());
    QList<std::pair<QAbstractButton*, int>> respostas;
    auto Botao = [&](const char* Rotulo, QMessageBox::ButtonRole Papel, int Resposta) {
        respostas.append({caixa.addButton(QString::fromUtf8(Rotulo), Papel), Resposta});
    };
    switch (botoes) {  // explicit Portuguese texts: no translation file needed
        case MB_OKCANCEL:
            Botao("OK", QMessageBox::AcceptRole, IDOK);
            Botao("Cancelar", QMessageBox::RejectRole, IDCANCEL);
            break;
        case MB_YESNOCANCEL:
            Botao("Sim", QMessageBox::YesRole, IDYES);
            Botao("Não", QMessageBox::NoRole, IDNO);
            Botao("Cancelar", QMessageBox::RejectRole, IDCANCEL);
            break;
        case MB_YESNO:
            Botao("Sim", QMessageBox::YesRole, IDYES);
            Botao("Não", QMessageBox::NoRole, IDNO);
            break;
        default:
            Botao("OK", QMessageBox::AcceptRole, IDOK);
    }
    const int padrao = (Flags & MB_DEFBUTTON2) && respostas.size() > 1 ? 1 : 0;
    caixa.setDefaultButton(qobject_cast<QPushButton*>(respostas[padrao].first));
    caixa.setEscapeButton(respostas.last().first);
    LargoParaOTitulo(caixa);
    caixa.exec();
    for (const auto& [botao, resposta] : respostas)
        if (caixa.clickedButton() == botao) return resposta;
    return RespostaSemEscolha(Flags);
}

}  // namespace Dialogs_impl

QWidget* DonoDaCaixaDeMensagem() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void InstalarDialogos() { SetMessageBoxHook(&Dialogs_impl::CaixaDeMensagem); }
