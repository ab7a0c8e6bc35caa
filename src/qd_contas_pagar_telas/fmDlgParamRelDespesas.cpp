/*
 * Collects the filters, sort orders and search text for an expense report and either prints or
 * exports it. The constructor builds the fields, restores the last sort and search-field choices
 * from the local settings, and the destructor writes them back. Each code box is checked against
 * its table on leaving it, while F3 or the button beside it opens a search that fills the box and
 * runs the same check. Printing and exporting share one path: ObterParametros packs the fields
 * into a list, and a flag in it tells the two apart.
 */
#include "fmDlgParamRelDespesas.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaCategoria.h>
#include <fmDlgPesquisaCentroCustos.h>
#include <fmDlgPesquisaForn.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgParamRelDespesas_impl {

// Names under which the choices are kept in the local settings; changing one makes the dialog fall
// back to the default for that box.
const char* const ChaveOrdemAgrupamento = "DlgParamRelDespesas.ComboBoxOrdemAgrupamento";
const char* const ChaveOrdemDespesas = "DlgParamRelDespesas.ComboBoxOrdemDespesas";
const char* const ChaveCampoDespesa = "DlgParamRelDespesas.ComboBoxCampoDespesa";

// The conversion from UTF-8 is needed for the accented captions.
QStringList Itens(std::initializer_list<const char*> Textos) {
    QStringList l;
    for (const char* t : Textos) l << QString::fromUtf8(t);
    return l;
}

// Looks the code up; "not registered" in the description and the code back to 0.
void Descrever(TztEdit* Codigo, TztEdit* Descricao, const char* Sql, const char* NaoCadastrado) {
    // Blank or non-numeric text counts as 0, which means no code: the description is cleared and
    // no query runs.
    const int codigo = StrToIntDef(Codigo->Text().trimmed(), 0);
    if (codigo <= 0) {
        Descricao->SetText(QString());
        return;
    }
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QString::fromUtf8(Sql));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo);
    q->Open();
    // The message stays in the description box while the code goes to 0, so an unknown code is not
    // passed on as a filter. Leaving the box again with 0 clears the message.
    if (q->Eof()) {
        Descricao->SetText(QString::fromUtf8(NaoCadastrado));
        Codigo->SetAsInteger(0);
        return;
    }
    Descricao->SetText(q->Fields()[0].AsString());
}

// Gives the code as a parameter, or null for an empty, zero or non-numeric box, so that "no
// choice" is distinct from a real code.
QVariant CodigoOuNulo(TztEdit* Codigo) {
    const int c = StrToIntDef(Codigo->Text().trimmed(), 0);
    return c > 0 ? QVariant(c) : QVariant();
}

}  // namespace fmDlgParamRelDespesas_impl

using namespace fmDlgParamRelDespesas_impl;

TfrmDlgParamRelDespesas::TfrmDlgParamRelDespesas(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelDespesas"));
    CriarComponentes();
    TLocalConfig& cfg = GetLocalConfig();
    // On first use index 2 is taken, the ascending description in both sort lists. What is stored
    // is the position, so reordering the entries changes the meaning of saved settings.
    cboOrdemAgrupamento->setCurrentIndex(cfg.LerInteger(QLatin1String(ChaveOrdemAgrupamento), 2));
    cboOrdemDespesas->setCurrentIndex(cfg.LerInteger(QLatin1String(ChaveOrdemDespesas), 2));
    cboCampoDespesa->setCurrentIndex(cfg.LerInteger(QLatin1String(ChaveCampoDespesa), 1));
    // Needed even though the signal is connected by now: if the restored index equals the current
    // one, no change is raised and the search box would keep its initial style and length.
    cboCampoDespesaChange();
    edtProcura->SetText(QString());
    fmePeriodo1->SetDataInicial(QVariant::fromValue(Date()));
    fmePeriodo1->SetDataFinal(QVariant::fromValue(Date()));
}

// The choices are saved whenever the dialog is destroyed, whether or not a report was run. The
// codes, the date type and the search text are not kept.
TfrmDlgParamRelDespesas::~TfrmDlgParamRelDespesas() {
    TLocalConfig& cfg = GetLocalConfig();
    cfg.GravarInteger(QLatin1String(ChaveOrdemAgrupamento), cboOrdemAgrupamento->currentIndex());
    cfg.GravarInteger(QLatin1String(ChaveOrdemDespesas), cboOrdemDespesas->currentIndex());
    cfg.GravarInteger(QLatin1String(ChaveCampoDespesa), cboCampoDespesa->currentIndex());
}

void TfrmDlgParamRelDespesas::CriarComponentes() {
    SetClientSize(620, 400);
    auto* grade = new QGridLayout;
    grade->setContentsMargins(0, 6, 0, 0);
    // Relies on the base dialog having given Corpo a QVBoxLayout; the fields go in at position 1
    // of it, after its first item.
    qobject_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, grade);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    // Builds one row of code box, search button and description, and hands the three widgets back
    // through the last parameters. The button and the description take no focus, so Tab goes from
    // one code box to the next and a click on the button leaves the focus where it was.
    const auto codigo = [&](int Linha, const char* Rotulo, const char* Nome, const char* Busca, const char* Descricao,
                            int Digitos, const char* Dica, TztEdit*& Edit, TSpeedButton*& Botao, TztEdit*& Desc) {
        Edit = new TztEdit(Corpo(), QLatin1String(Nome));
        Edit->SetEditStyle(esInteger);
        Edit->SetMaxLength(Digitos);
        Edit->setFixedWidth(60);
        Edit->setToolTip(QString::fromUtf8(Dica));
        Botao = new TSpeedButton(Corpo(), QLatin1String(Busca));
        Botao->SetFlat(true);
        Botao->SetGlyph(glifo);
        Botao->setFocusPolicy(Qt::NoFocus);
        Desc = new TztEdit(Corpo(), QLatin1String(Descricao));
        Desc->SetReadOnly(true);
        Desc->setFocusPolicy(Qt::NoFocus);
        auto* r = new QLabel(QString::fromUtf8(Rotulo), Corpo());
        r->setBuddy(Edit);
        auto* linha = new QHBoxLayout;
        linha->addWidget(Edit);
        linha->addWidget(Botao);
        linha->addWidget(Desc, 1);
        grade->addWidget(r, Linha, 0);
        grade->addLayout(linha, Linha, 1);
    };
    codigo(0, "Centro de custo:", "edtCodCentroCusto", "spdFindCentroCusto", "edtDescrCentroCusto", 5,
           "Informe aqui o centro de custos da despesa ou pressione F3 para pesquisar", edtCodCentroCusto,
           spdFindCentroCusto, edtDescrCentroCusto);
    codigo(1, "Categoria:", "edtCodCategoria", "spdFindCategoria", "edtDescrCategoria", 3,
           "Informe aqui a categoria da despesa ou pressione F3 para pesquisar", edtCodCategoria, spdFindCategoria,
           edtDescrCategoria);
    codigo(2, "Fornecedor:", "edtCodFornecedor", "spdFindFornecedor", "edtNomeFornecedor", 5,
           "Informe o código do beneficiado ou pressione F3 para pesquisar", edtCodFornecedor, spdFindFornecedor,
           edtNomeFornecedor);
    const auto combo = [&](int Linha, const char* Rotulo, const char* Nome, const QStringList& Opcoes) {
        auto* c = new QComboBox(Corpo());
        c->setObjectName(QLatin1String(Nome));
        c->addItems(Opcoes);
        auto* r = new QLabel(QString::fromUtf8(Rotulo), Corpo());
        r->setBuddy(c);
        grade->addWidget(r, Linha, 0);
        grade->addWidget(c, Linha, 1, Qt::AlignLeft);
        return c;
    };
    // The reports receive the position of the selected entry and not its text, so the order of the
    // entries in this and the following boxes must not change on its own.
    cboTipoData = combo(3, "Tipo de data:", "cboTipoData", Itens({"Data do movimento", "Data da competência"}));
    cboOrdemAgrupamento = combo(4, "Ordenar agrupador por:", "cboOrdemAgrupamento",
                                Itens({"Código (Crescente)", "Código (Decrescente)", "Descrição (Crescente)",
                                       "Descrição (Decrescente)"}));
    cboOrdemDespesas = combo(5, "Ordenar despesas por:", "cboOrdemDespesas",
                             Itens({"Número (Crescente)", "Número (Decrescente)", "Descrição (Crescente)",
                                    "Descrição (Decrescente)", "Data do Movimento (Crescente)",
                                    "Data do Movimento (Decrescente)", "Valor (Crescente)", "Valor (Decrescente)"}));
    cboCampoDespesa = combo(6, "Procurar em:", "cboCampoDespesa", Itens({"Código", "Descrição", "Observações"}));
    edtProcura = new TztEdit(Corpo(), QStringLiteral("edtProcura"));
    grade->addWidget(edtProcura, 7, 1);
    grade->setColumnStretch(1, 1);

    btnOk->SetCaption(QStringLiteral("Imprimir"));
    btnExportar = new TztButton(this, QStringLiteral("btnExportar"));
    btnExportar->SetCaption(QStringLiteral("Exportar"));
    btnExportar->setFixedSize(75, 25);
    // The button row belongs to the base dialog and is found by looking for the horizontal layout
    // that holds btnOk; the export button is put right after it.
    for (int i = 0; i < layout()->count(); ++i)
        if (auto* botoes = qobject_cast<QHBoxLayout*>(layout()->itemAt(i)->layout()); botoes && botoes->indexOf(btnOk) >= 0)
            botoes->insertWidget(botoes->indexOf(btnOk) + 1, btnExportar);
    setTabOrder(edtCodCentroCusto, edtCodCategoria);
    setTabOrder(edtCodCategoria, edtCodFornecedor);
    setTabOrder(edtCodFornecedor, cboTipoData);
    setTabOrder(cboTipoData, cboOrdemAgrupamento);
    setTabOrder(cboOrdemAgrupamento, cboOrdemDespesas);
    setTabOrder(cboOrdemDespesas, cboCampoDespesa);
    setTabOrder(cboCampoDespesa, edtProcura);

    // The lookup runs on leaving the box and not while typing, so half-typed codes are not
    // reported as unregistered.
    Ligar(edtCodCentroCusto, &TztCustomEdit::Exit, this, &TfrmDlgParamRelDespesas::edtCodCentroCustoExit);
    Ligar(edtCodCategoria, &TztCustomEdit::Exit, this, &TfrmDlgParamRelDespesas::edtCodCategoriaExit);
    Ligar(edtCodFornecedor, &TztCustomEdit::Exit, this, &TfrmDlgParamRelDespesas::edtCodFornecedorExit);
    Ligar(spdFindCentroCusto, &QToolButton::clicked, this, &TfrmDlgParamRelDespesas::spdFindCentroCustoClick);
    Ligar(spdFindCategoria, &QToolButton::clicked, this, &TfrmDlgParamRelDespesas::spdFindCategoriaClick);
    Ligar(spdFindFornecedor, &QToolButton::clicked, this, &TfrmDlgParamRelDespesas::spdFindFornecedorClick);
    Ligar(cboCampoDespesa, &QComboBox::currentIndexChanged, this, &TfrmDlgParamRelDespesas::cboCampoDespesaChange);
    Ligar(btnExportar, &QPushButton::clicked, this, &TfrmDlgParamRelDespesas::btnExportarClick);
}

void TfrmDlgParamRelDespesas::FormKeyDown(Word& Key, TShiftState Shift) {
    // F3 counts only without Shift, Ctrl or Alt, and only in one of the three code boxes; in all
    // other cases the key goes on to the base dialog.
    if (Key == VK_F3 && !(Shift & (ssShift | ssCtrl | ssAlt))) {
        QWidget* ativo = ActiveControl();
        if (ativo == edtCodCentroCusto) spdFindCentroCustoClick();
        else if (ativo == edtCodCategoria) spdFindCategoriaClick();
        else if (ativo == edtCodFornecedor) spdFindFornecedorClick();
        else return TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
        // Marks the key as handled once the search has returned, even if it was cancelled.
        Key = 0;
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelDespesas::edtCodCentroCustoExit() {
    Descrever(edtCodCentroCusto, edtDescrCentroCusto, "select descricao from centro_custos where codigo = :codigo",
              "Centro de custo não cadastrado");
}

void TfrmDlgParamRelDespesas::edtCodCategoriaExit() {
    Descrever(edtCodCategoria, edtDescrCategoria, "select adescricao from categoria where acodcategoria = :codigo",
              "Categoria não cadastrada");
}

void TfrmDlgParamRelDespesas::edtCodFornecedorExit() {
    Descrever(edtCodFornecedor, edtNomeFornecedor, "select arazaosocial from fornecedor where acodfornecedor = :codigo",
              "Fornecedor não cadastrado");
}

void TfrmDlgParamRelDespesas::spdFindCentroCustoClick() {
    IBundlePtr dados;
    // A cancelled search leaves the code and description as they were. The same holds for the two
    // searches below.
    if (!TfrmDlgPesquisaCentroCustos::Pesquisar(dados)) return;
    edtCodCentroCusto->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    // Setting the number from code does not count as leaving the box, so the lookup is called
    // directly to fill in the description.
    edtCodCentroCustoExit();
}

void TfrmDlgParamRelDespesas::spdFindCategoriaClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCategoria::Pesquisar(dados)) return;
    edtCodCategoria->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtCodCategoriaExit();
}

void TfrmDlgParamRelDespesas::spdFindFornecedorClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    edtCodFornecedor->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtCodFornecedorExit();
}

void TfrmDlgParamRelDespesas::cboCampoDespesaChange() {
    // The old text is dropped before the style changes, since words typed for a description would
    // not fit a box that takes integers.
    edtProcura->SetText(QString());
    const int campo = cboCampoDespesa->currentIndex();
    edtProcura->SetEditStyle(campo == 0 ? esInteger : esGeneral);
    // The limit is 60 for the description and 2000 for the remarks; for the code 0 is set.
    edtProcura->SetMaxLength(campo == 1 ? 60 : campo == 2 ? 2000 : 0);
}

void TfrmDlgParamRelDespesas::btnExportarClick() {
    // Must be set before Executar, because ObterParametros reads it when it builds the list. The
    // guard resets it even if the report throws; otherwise the next normal print would be sent as
    // an export.
    FExportar = true;
    const auto voltar = qScopeGuard([this] { FExportar = false; });
    Executar();
}

void TfrmDlgParamRelDespesas::ObterParametros(QVariant& Parametros) {
    // The values are identified by position alone, from 0 for the cost centre to 8 for the search
    // text, with the export flag at 6. An insertion in the middle would shift the rest for whoever
    // reads the list.
    Parametros = QVariantList{CodigoOuNulo(edtCodCentroCusto),
                              CodigoOuNulo(edtCodCategoria),
                              CodigoOuNulo(edtCodFornecedor),
                              cboOrdemAgrupamento->currentIndex(),
                              cboOrdemDespesas->currentIndex(),
                              cboTipoData->currentIndex(),
                              FExportar,
                              cboCampoDespesa->currentIndex(),
                              edtProcura->Text()};
}
