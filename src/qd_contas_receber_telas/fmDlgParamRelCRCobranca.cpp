/*
 * Adds a seller row to the locality dialog and sends the combined filters to the collection
 * report. The base constructor builds the grid and wires Ok to the virtual GerarRelatorio, so the
 * override here runs on that same click. Each change of the seller code refreshes the name label
 * and the tick box. ParametrosCobranca later reads the box and the code, not the label.
 */
#include "fmDlgParamRelCRCobranca.h"

#include "repCRCobranca.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <dmImageLists.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uAppCore.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TfrmDlgParamRelCRCobranca::TfrmDlgParamRelCRCobranca(QWidget* Owner) : TfrmDlgParamRelCRLocalidade(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelCRCobranca"));
    SetCaption(QString::fromUtf8("Relatório para Cobrança de CR"));
    SetClientSize(440, 330);
    chkVendedor = new QCheckBox(QStringLiteral("Vendedor"), Corpo());
    chkVendedor->setObjectName(QStringLiteral("chkVendedor"));
    edtCodVendedor = new TztEdit(Corpo(), QStringLiteral("edtCodVendedor"));
    edtCodVendedor->SetEditStyle(esInteger);
    edtCodVendedor->setMaximumWidth(70);
    spdFindVendedor = new TSpeedButton(Corpo(), QStringLiteral("spdFindVendedor"));
    spdFindVendedor->setToolTip(QStringLiteral("Clique aqui para pesquisar os Vendedores."));
    lblNomeVendedor = new QLabel(Corpo());
    lblNomeVendedor->setObjectName(QStringLiteral("lblNomeVendedor"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(edtCodVendedor);
    linha->addWidget(spdFindVendedor);
    linha->addWidget(lblNomeVendedor, 1);
    // The base dialog fills grid rows 0 to 4, so row 5 is the first free one; a row added there
    // would collide with this one.
    Grade()->addWidget(chkVendedor, 5, 0);
    Grade()->addLayout(linha, 5, 1);
    setTabOrder(edtCidade, edtCodVendedor);
    Ligar(edtCodVendedor, &QLineEdit::textChanged, this, [this](const QString&) { edtCodVendedorChange(); });
    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] { PesquisarVendedor(); });
}

void TfrmDlgParamRelCRCobranca::FormCreate() {
    TfrmDlgParamRelCRLocalidade::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindVendedor->setIcon(lupa);
}

// Empty or non-numeric text converts to 0, which skips the lookup and clears the name. Typing 123
// into the empty field looks up 1, 12 and 123 in turn, and the label and tick follow the last
// result.
void TfrmDlgParamRelCRCobranca::edtCodVendedorChange() {
    QString nome;
    const int codigo = edtCodVendedor->Text().trimmed().toInt();
    if (codigo <= 0 || !TVendedores::ObterNome(codigo, nome)) nome.clear();
    lblNomeVendedor->setText(nome);
    chkVendedor->setChecked(!nome.isEmpty());
}

void TfrmDlgParamRelCRCobranca::PesquisarVendedor() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores)) return;
    edtCodVendedor->SetText(QString::number(codigo));
    // Set after the code, so the name picked in the search stays, whatever the change handler
    // wrote to the label.
    lblNomeVendedor->setText(nome);
}

void TfrmDlgParamRelCRCobranca::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == edtCodVendedor) {
        Key = 0;
        PesquisarVendedor();
        return;
    }
    TfrmDlgParamRelCRLocalidade::FormKeyDown(Key, Shift);
}

// The report receives these values by position, so the order must hold. State SP, ticked seller
// 12, no city and district Centro give [date kind, SP, 12, Null, Centro].
QVariant TfrmDlgParamRelCRCobranca::ParametrosCobranca() const {
    const TParamRelCRLocalidade p = Parametros();
    const auto ouNulo = [](const QString& Texto) { return Texto.isEmpty() ? QVariant() : QVariant(Texto); };
    return QVariantList{int(p.TipoData), ouNulo(p.UF),
                        chkVendedor->isChecked() ? QVariant(edtCodVendedor->Text().trimmed().toInt()) : QVariant(),
                        ouNulo(p.Cidade), ouNulo(p.Bairro)};
}

void TfrmDlgParamRelCRCobranca::GerarRelatorio() {
    const TParamRelCRLocalidade p = Parametros();
    // The bounds are widened to whole days: 1 to 31 March runs from 1 March 00:00 to the last
    // millisecond of 31 March.
    TqrCRCobranca::Executar(std::make_shared<TPeriodo>(QVariant::fromValue(StartOfTheDay(p.DataIni)),
                                                       QVariant::fromValue(EndOfTheDay(p.DataFin))),
                            ParametrosCobranca());
}

void TfrmDlgParamRelCRCobranca::Executar() {
    TFormPtr<TfrmDlgParamRelCRCobranca> dialogo(TForm::Create<TfrmDlgParamRelCRCobranca>());
    dialogo->ShowModal();
}
