#include "uCamposPaginas.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Servicos.h>
#include <StdCtrls.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace uCamposPaginas_impl {
// Longer captions go above their control.
constexpr int TamanhoRotuloAoLado = 50;
}  // namespace uCamposPaginas_impl

namespace uCamposPaginas {

QLabel* Linha(QGridLayout& Grade, const QString& Rotulo, QWidget* Controle, QWidget* Botao) {
    int linha = Grade.rowCount();
    auto* rotulo = new QLabel(Rotulo, Grade.parentWidget());
    rotulo->setObjectName(QStringLiteral("lbl") + Controle->objectName().mid(3));
    rotulo->setBuddy(Controle);
    // A long caption goes above its control, which then takes the row's width.
    const bool acima = Rotulo.size() > uCamposPaginas_impl::TamanhoRotuloAoLado;
    Grade.addWidget(rotulo, linha, 0, 1, acima ? 3 : 1);
    if (acima) ++linha;
    const int coluna = acima ? 0 : 1;
    Grade.addWidget(Controle, linha, coluna, 1, (Botao ? 2 : 3) - coluna);
    if (Botao) Grade.addWidget(Botao, linha, 2);
    return rotulo;
}

void Linha(QGridLayout& Grade, QWidget* Controle) { Grade.addWidget(Controle, Grade.rowCount(), 0, 1, 3); }

TztEdit* NovoNumero(QWidget* Pai, const QString& Nome) {
    auto* edit = new TztEdit(Pai, Nome);
    edit->SetEditStyle(esInteger);
    edit->SetAlignment(taRightJustify);
    edit->setMaximumWidth(90);
    return edit;
}

TztEdit* NovoTexto(QWidget* Pai, const QString& Nome, int MaxLength) {
    auto* edit = new TztEdit(Pai, Nome);
    if (MaxLength > 0) edit->SetMaxLength(MaxLength);
    return edit;
}

TSpeedButton* NovoBotao(QWidget* Pai, const QString& Nome, const QString& Texto) {
    auto* botao = new TSpeedButton(Pai, Nome);
    botao->SetCaption(Texto);
    return botao;
}

void SelecionarValor(QComboBox& Lista, int Valor, int Deslocamento) {
    const int indice = Valor - Deslocamento;
    Lista.setCurrentIndex(indice >= 0 && indice < Lista.count() ? indice : -1);
}

int ValorSelecionado(const QComboBox& Lista, int Deslocamento) { return Lista.currentIndex() + Deslocamento; }

QStringList ItensEscolhaImpressao() {
    return {QStringLiteral("Não imprimir"), QStringLiteral("Perguntar"), QStringLiteral("Imprimir diretamente")};
}

void EscolherPasta(TztEdit& Edit, const QString& Atual) {
    const QString pasta = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"), Atual);
    if (!pasta.isEmpty()) Edit.SetText(pasta);
}

void MascararSegredo(TztEdit& Edit, TSpeedButton& Olho) {
    Edit.setEchoMode(QLineEdit::Password);
    // The old edit masked with "*", not the style's bullet.
    Edit.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    Olho.SetCaption(QStringLiteral("Ver"));
    Olho.setFocusPolicy(Qt::NoFocus);
    Olho.setToolTip(QStringLiteral("Mantenha pressionado para ver o conteúdo"));
    TztEdit* edit = &Edit;
    Ligar(&Olho, &QAbstractButton::pressed, edit, [edit] { edit->setEchoMode(QLineEdit::Normal); });
    Ligar(&Olho, &QAbstractButton::released, edit, [edit] { edit->setEchoMode(QLineEdit::Password); });
}

QString TresDigitos(qint64 Valor) { return QStringLiteral("%1").arg(Valor, 3, 10, QLatin1Char('0')); }

}  // namespace uCamposPaginas
