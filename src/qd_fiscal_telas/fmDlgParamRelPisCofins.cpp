#include "fmDlgParamRelPisCofins.h"

#include "repListagemSaidasPisCofins.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <fmDlgPesquisaCodigoNCM.h>
#include <uCamposRelatorios.h>
#include <uListagensPisCofins.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelPisCofins_impl {

const char* const TiposNotaPC[] = {"VENDA",        "COMPRA",          "DEVOLUCAO DE VENDA",
                                 "DEVOLUCAO DE COMPRA", "TRANSFERENCIA DE SAIDA", "TRANSFERENCIA DE ENTRADA",
                                 "OUTRAS ENTRADAS",     "OUTRAS SAIDAS",          "SIMPLES EMISSAO"};

const char* const ModelosPC[] = {"00 - Romaneio",
                               "01 - Nota fiscal Modelo 1",
                               "02 - Nota Fiscal ao Consumidor",
                               "37 - Cupom Fiscal",
                               "55 - Nota Fiscal Eletrônica",
                               "59 - Cupom Fiscal Eletrônico",
                               "65 - Nota Fiscal Consumidor Eletrônica"};

QComboBox* ComboPC(QWidget& Pai, const char* Nome, const QStringList& Itens) {
    auto* c = new QComboBox(&Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems(Itens);
    c->setCurrentIndex(0);
    return c;
}

QComboBox* ComparacaoPC(QWidget& Pai, const char* Nome) {
    return ComboPC(Pai, Nome, {QStringLiteral("Igual A"), QStringLiteral("Diferente De")});
}

QCheckBox* CaixaPC(QWidget& Pai, const char* Nome, const QString& Texto) {
    auto* c = new QCheckBox(Texto, &Pai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

}  // namespace fmDlgParamRelPisCofins_impl

using namespace fmDlgParamRelPisCofins_impl;

TfrmDlgParamRelPisCofins::TfrmDlgParamRelPisCofins(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelPisCofins"));
    SetCaption(QStringLiteral("Relatório de PIS / COFINS "));
    SetClientSize(600, 520);
    SetKeyPreview(true);
    QWidget& c = *Corpo();
    QStringList tipos, modelos;
    for (const char* t : TiposNotaPC) tipos << QLatin1String(t);
    for (const char* m : ModelosPC) modelos << QString::fromUtf8(m);
    cboTipo = ComboPC(c, "cboTipo",
                    {QStringLiteral("Analítico"), QStringLiteral("Sintético"), QStringLiteral("Sintético (Resumido)")});
    cboTipo->setCurrentIndex(2);
    chkTipoNota = CaixaPC(c, "chkTipoNota", QStringLiteral("Tipo de Nota"));
    chkTipoNota->setChecked(true);
    cboTipoNota = ComboPC(c, "cboTipoNota", tipos);
    chkModelo = CaixaPC(c, "chkModelo", QStringLiteral("Modelo"));
    cboModelo = ComboPC(c, "cboModelo", modelos);
    chkCFOP = CaixaPC(c, "chkCFOP", QStringLiteral("CFOP"));
    edtCFOP = new TztEdit(&c, QStringLiteral("edtCFOP"));
    edtCFOP->SetOptions(foNumeric);
    edtCFOP->SetMaxLength(4);
    edtCFOP->SetText(QStringLiteral("0000"));
    chkNCM = CaixaPC(c, "chkNCM", QStringLiteral("NCM"));
    edtNCM = new TztEdit(&c, QStringLiteral("edtNCM"));
    edtNCM->SetOptions(foNumeric);
    edtNCM->SetAcceptChars(QStringLiteral("-"));
    edtNCM->SetMaxLength(8);
    spdFindCodNCM = BotaoPesquisa(c, QStringLiteral("spdFindCodNCM"), QStringLiteral("Pesquisa Código NCM (F3)"));
    chkCST = CaixaPC(c, "chkCST", QStringLiteral("CST"));
    ckbCST = new QListWidget(&c);
    ckbCST->setObjectName(QStringLiteral("ckbCST"));
    ckbCST->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* marcar = new QAction(QStringLiteral("Marcar todos"), ckbCST);
    marcar->setObjectName(QStringLiteral("mnuMarcarTodos"));
    auto* desmarcar = new QAction(QStringLiteral("Desmarcar todos"), ckbCST);
    desmarcar->setObjectName(QStringLiteral("mnuDesmarcarTodos"));
    ckbCST->addActions({marcar, desmarcar});
    cboCompTipoNota = ComparacaoPC(c, "cboCompTipoNota");
    cboCompModelo = ComparacaoPC(c, "cboCompModelo");
    cboCompCFOP = ComparacaoPC(c, "cboCompCFOP");
    cboCompNCM = ComparacaoPC(c, "cboCompNCM");
    cboCompCST = ComparacaoPC(c, "cboCompCST");

    auto* g = new QGridLayout;
    auto* rotulo = new QLabel(QStringLiteral("Tipo de Relatório"), &c);
    rotulo->setBuddy(cboTipo);
    g->addWidget(rotulo, 0, 0);
    g->addWidget(cboTipo, 0, 1, 1, 2);
    const struct {
        QCheckBox* CaixaPC;
        QWidget* Valor;
        QComboBox* Comp;
    } linhas[] = {{chkTipoNota, cboTipoNota, cboCompTipoNota},
                  {chkModelo, cboModelo, cboCompModelo},
                  {chkCFOP, edtCFOP, cboCompCFOP},
                  {chkNCM, edtNCM, cboCompNCM}};
    int r = 1;
    for (const auto& l : linhas) {
        g->addWidget(l.CaixaPC, r, 0);
        g->addWidget(l.Comp, r, 1);
        g->addWidget(l.Valor, r, 2);
        ++r;
    }
    g->addWidget(spdFindCodNCM, r - 1, 3);
    g->addWidget(chkCST, r, 0, Qt::AlignTop);
    g->addWidget(cboCompCST, r, 1, Qt::AlignTop);
    g->addWidget(ckbCST, r, 2, 1, 2);
    g->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g, 1);

    Ligar(cboTipo, &QComboBox::currentIndexChanged, this, [this](int) { cboTipoChange(); });
    Ligar(ckbCST, &QListWidget::itemChanged, this, [this](QListWidgetItem*) { ckbCSTClickCheck(); });
    Ligar(marcar, &QAction::triggered, this, [this] { MarcarTodos(true); });
    Ligar(desmarcar, &QAction::triggered, this, [this] { MarcarTodos(false); });
    Ligar(spdFindCodNCM, &QToolButton::clicked, this, [this] { spdFindCodNCMClick(); });
}

void TfrmDlgParamRelPisCofins::FormCreate() {
    TfrmDlgParamRelPeriodo::FormCreate();
    const QSignalBlocker b(ckbCST);
    for (const auto& [codigo, descricao] : CstsSaidaPisCofins()) {
        auto* i = new QListWidgetItem(codigo.left(2).leftJustified(2) + u'-' + descricao, ckbCST);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(ckbCST->count() == 1 ? Qt::Checked : Qt::Unchecked);
    }
    ckbCSTClickCheck();
    cboTipoChange();
}

void TfrmDlgParamRelPisCofins::Abrir() {
    TFormPtr<TfrmDlgParamRelPisCofins> f(TForm::Create<TfrmDlgParamRelPisCofins>());
    f->ShowModal();
}

void TfrmDlgParamRelPisCofins::cboTipoChange() {
    switch (cboTipo->currentIndex()) {
    case 0:
        DefinirExecutor(&TqrListagemSaidasPisCofinsAnalitico::Executar);
        break;
    case 1:
        DefinirExecutor(&TqrListagemSaidasPisCofinsSintetico::Executar);
        break;
    default:
        DefinirExecutor(&TqrListagemSaidasPisCofinsSinteticoResumido::Executar);
        break;
    }
}

void TfrmDlgParamRelPisCofins::ckbCSTClickCheck() {
    bool algum = false;
    for (int i = 0; i < ckbCST->count() && !algum; ++i) algum = ckbCST->item(i)->checkState() == Qt::Checked;
    chkCST->setChecked(algum);
}

void TfrmDlgParamRelPisCofins::MarcarTodos(bool Marcar) {
    const QSignalBlocker b(ckbCST);
    for (int i = 0; i < ckbCST->count(); ++i) ckbCST->item(i)->setCheckState(Marcar ? Qt::Checked : Qt::Unchecked);
}

void TfrmDlgParamRelPisCofins::spdFindCodNCMClick() {
    ExigirConsulta("TABELA_NCM");
    IBundlePtr d;
    if (!TfrmDlgPesquisaCodigoNCM::Pesquisar(d) || !d) return;
    edtNCM->SetText(d->GetString(QStringLiteral("codigo")));
}

void TfrmDlgParamRelPisCofins::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && edtNCM->hasFocus()) {
        Key = 0;
        spdFindCodNCMClick();
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelPisCofins::ObterParametros(QVariant& Parametros) {
    TFiltrosPisCofins f;
    if (chkTipoNota->isChecked() && cboTipoNota->currentIndex() >= 0)
        f.TipoNota = QStringLiteral("%1").arg(cboTipoNota->currentIndex() + 1, 2, 10, QLatin1Char('0'));
    if (chkModelo->isChecked() && cboModelo->currentIndex() >= 0) f.Modelo = cboModelo->currentText().left(2);
    if (chkCFOP->isChecked()) f.CFOP = edtCFOP->Text().trimmed();
    if (chkNCM->isChecked()) f.NCM = edtNCM->Text().trimmed();
    if (chkCST->isChecked())
        for (int i = 0; i < ckbCST->count(); ++i)
            if (ckbCST->item(i)->checkState() == Qt::Checked) f.CSTs << ckbCST->item(i)->text().left(2);
    f.CompTipoNota = cboCompTipoNota->currentIndex();
    f.CompModelo = cboCompModelo->currentIndex();
    f.CompCFOP = cboCompCFOP->currentIndex();
    f.CompNCM = cboCompNCM->currentIndex();
    f.CompCST = cboCompCST->currentIndex();
    Parametros = f.Parametros();
}
