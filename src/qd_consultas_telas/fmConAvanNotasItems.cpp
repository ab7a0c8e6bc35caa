#include "fmConAvanNotasItems.h"

#include <dmCFOPs.h>
#include <dmConAvanNotasItemsModel.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgPropItemNota.h>
#include <uCompras.h>
#include <uTelasCompras.h>
#include "uTelasConsultas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <System.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <frPeriodo.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace fmConAvanNotasItems_impl {

using uCompras::Tx;

enum TGrupoItem { giNenhum, giDocumento, giProduto, giICMS, giPIS, giCOFINS, giIPI };
const char* const GruposItens[] = {"", "Documento", "Produto", "ICMS", "PIS", "COFINS", "IPI"};

const struct {
    const char* Campo;
    const char* Titulo;
    TGrupoItem Grupo;
    bool Total;
} ColunasItens[] = {
    {"NOTA_ITEM_ID", "#", giNenhum, false},
    {"DOCUMENTO", "Número", giDocumento, false},
    {"MODELO", "Mod", giDocumento, false},
    {"SERIE", "Série", giDocumento, false},
    {"NOME_PARTICIPANTE", "Participante", giDocumento, false},
    {"ITEM_ID", "Nº Item", giNenhum, false},
    {"ACODPRODUTO", "Código", giProduto, false},
    {"AREFERENCIA", "Referência", giProduto, false},
    {"DESC_PRODUTO", "Desc. Produto", giProduto, false},
    {"DVENDA", "Data Emissão", giNenhum, false},
    {"DENTSAID", "Data Ent/Sai", giNenhum, false},
    {"TIPO", "Tipo", giNenhum, false},
    {"SITUACAO", "Situação", giNenhum, false},
    {"EMISSAO_PROPRIA", "Emissão Própria", giNenhum, false},
    {"CST", "CST", giNenhum, false},
    {"CFOP", "CFOP", giNenhum, false},
    {"NQTDE", "Quant", giNenhum, false},
    {"UNID_COMPRA", "UMC", giNenhum, false},
    {"NUNID_TRANS", "Fator Conv.", giNenhum, false},
    {"QTD_TOTAL", "Qtd Total", giNenhum, false},
    {"UNID_INTERNA", "UMI", giNenhum, false},
    {"NPRECO", "Vr Unit", giNenhum, false},
    {"VR_TOTAL", "Vr Total", giNenhum, true},
    {"VR_DESC", "Vr Desc", giNenhum, true},
    {"VR_LIQ", "Vr Líq", giNenhum, true},
    {"VR_BASE_ICMS", "BC ICMS", giICMS, true},
    {"NPERCICMS", "Aliq ICMS", giICMS, false},
    {"VR_ICMS", "Vr ICMS", giICMS, true},
    {"VR_BASE_OUTRAS_ICMS", "BC Outras", giICMS, true},
    {"VR_BASE_ISENTAS_ICMS", "BC Isentas", giICMS, true},
    {"VR_BASE_NAO_TRIB_ICMS", "BC Não Trib", giICMS, true},
    {"CST_PIS", "CST", giPIS, false},
    {"VR_BASE_PIS", "BC PIS", giPIS, true},
    {"VR_PIS", "Vr PIS", giPIS, true},
    {"CST_COFINS", "CST", giCOFINS, false},
    {"VR_BASE_COFINS", "BC COFINS", giCOFINS, true},
    {"VR_COFINS", "Vr COFINS", giCOFINS, true},
    {"CST_IPI", "CST", giIPI, false},
    {"VR_BASE_IPI", "Base Cálc", giIPI, true},
    {"VR_IPI", "Vr IPI", giIPI, true},
    {"VR_FRETE", "Vr Frete", giNenhum, true},
    {"VR_SEGURO", "Vr Seguro", giNenhum, true},
    {"VR_DESPESAS", "Vr Despesas", giNenhum, true},
    {"VR_CUSTO_ADIC", "Vr Custo Adic", giNenhum, true},
    {"VR_CUSTO_ADIC_FRETE", "Vr Custo Adic Frete", giNenhum, true},
    {"VR_DESP_ADU", "Vr Desp Adu", giNenhum, true},
    {"VR_IOF", "Vr IOF", giNenhum, true},
    {"VR_II", "Vr II", giNenhum, true},
};

const char* const ModelosItens[] = {"00 - Romaneio",
                                    "01 - Nota Fiscal - Modelo 1",
                                    "02 - Nota Fiscal ao Consumidor",
                                    "37 - Cupom Fiscal",
                                    "55 - Nota Fiscal Eletrônica",
                                    "59 - Cupom Fiscal Eletrônico",
                                    "65 - Nota Fiscal Consumidor Eletrônica"};

}  // namespace fmConAvanNotasItems_impl

using namespace fmConAvanNotasItems_impl;

TfrmConAvanNotasItems::TfrmConAvanNotasItems(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanNotasItems"));
    SetCaption(QStringLiteral("Consulta Avançada de Itens da Nota Fiscal"));
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Itens da Nota Fiscal"));
    SetClientSize(1000, 600);
    FModel = new TConAvanNotasItemsModel(this);
    CriarFiltros();
    CriarResultados();
}

TfrmConAvanNotasItems::~TfrmConAvanNotasItems() { DSDados.SetDataSet(nullptr); }

void TfrmConAvanNotasItems::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    auto* grade = new QGridLayout(pai);
    grade->setContentsMargins(0, 8, 0, 0);
    TLinhasFiltro linhas(pai, grade);
    const auto caixa = [&linhas](const char* Nome, const char* Texto) { return linhas.Caixa(Nome, Texto); };
    const auto combo = [pai](const char* Nome, const QStringList& Itens) { return NovaListaEscolhas(pai, Nome, Itens); };
    const auto adicionar = [&linhas](QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) {
        linhas.Linha(Rotulo, Widgets);
    };
    fmePeriodo1 = new TfmePeriodo(pai);
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    cboTipoData = combo("cboTipoData", {Tx("Data Emissão"), QStringLiteral("Data Ent/Sai")});
    cboTipo = combo("cboTipo", {QStringLiteral("Entrada"), Tx("Saída")});
    adicionar(new QLabel(Tx("Período"), pai),
              {fmePeriodo1, cboTipoData, new QLabel(QStringLiteral("Tipo"), pai), cboTipo});
    chkParticipante = caixa("chkParticipante", "Participante");
    edtCodParticipante = CaixaCodigo(pai, "edtCodParticipante", 6);
    spdFindParticipante = BotaoPesquisa(pai, "spdFindParticipante");
    edtNomeParticipante = CaixaNome(pai, "edtNomeParticipante");
    edtNomeParticipante->setMinimumWidth(320);
    adicionar(chkParticipante, {edtCodParticipante, spdFindParticipante, edtNomeParticipante});
    chkModelo = caixa("chkModelo", "Modelo");
    QStringList modelos;
    for (const char* m : ModelosItens) modelos << Tx(m);
    cboModelo = combo("cboModelo", modelos);
    cboModelo->setCurrentIndex(5);
    chkNumDoc = caixa("chkNumDoc", "Nº Documento");
    edtNumDoc = CaixaCodigo(pai, "edtNumDoc", 9);
    adicionar(chkModelo, {cboModelo, chkNumDoc, edtNumDoc});
    chkCST = caixa("chkCST", "CST");
    edtCST = new TztEdit(pai, QStringLiteral("edtCST"));
    edtCST->SetMaxLength(3);
    edtCST->setFixedWidth(50);
    adicionar(chkCST, {edtCST});
    chkCFOP = caixa("chkCFOP", "CFOP");
    edtCFOP = new TztEdit(pai, QStringLiteral("edtCFOP"));
    edtCFOP->SetMaxLength(5);
    edtCFOP->setFixedWidth(60);
    spdFindCFOP = BotaoPesquisa(pai, "spdFindCFOP");
    edtDescCFOP = CaixaNome(pai, "edtDescCFOP");
    edtDescCFOP->setMinimumWidth(320);
    adicionar(chkCFOP, {edtCFOP, spdFindCFOP, edtDescCFOP});
    chkCodProd = caixa("chkCodProd", "Produto");
    edtCodigoProduto = new TztEdit(pai, QStringLiteral("edtCodigoProduto"));
    edtCodigoProduto->SetMaxLength(100);
    edtCodigoProduto->setFixedWidth(130);
    spdFindProduto = BotaoPesquisa(pai, "spdFindProduto");
    edtDescricaoProd = CaixaNome(pai, "edtDescricaoProd");
    edtDescricaoProd->setMinimumWidth(320);
    adicionar(chkCodProd, {edtCodigoProduto, spdFindProduto, edtDescricaoProd});
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(linhas.Linhas(), 1);

    Ligar(cboModelo, &QComboBox::currentIndexChanged, this, [this] { cboModeloChange(); });
    Ligar(cboTipo, &QComboBox::currentIndexChanged, this, [this] { cboModeloChange(); });
    Ligar(chkModelo, &QCheckBox::toggled, this, [this] { chkModeloClick(); });
    Ligar(edtCodParticipante, &TztCustomEdit::Exit, this, &TfrmConAvanNotasItems::edtCodParticipanteExit);
    Ligar(edtCFOP, &TztCustomEdit::Exit, this, &TfrmConAvanNotasItems::edtCFOPExit);
    Ligar(edtCodigoProduto, &TztCustomEdit::Exit, this, &TfrmConAvanNotasItems::edtCodigoProdutoExit);
    Ligar(spdFindParticipante, &QToolButton::clicked, this, [this] { Guard([this] { spdFindParticipanteClick(); }); });
    Ligar(spdFindCFOP, &QToolButton::clicked, this, [this] { Guard([this] { spdFindCFOPClick(); }); });
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] { Guard([this] { spdFindProdutoClick(); }); });
}

void TfrmConAvanNotasItems::CriarResultados() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    // The first group stands for none; the totalled columns show the sum of the result.
    for (const auto& c : ColunasItens) {
        TColumn& coluna = colunas.Add(QLatin1String(c.Campo), Tx(c.Titulo));
        coluna.SetFaixa(c.Grupo == 0 ? QString() : Tx(GruposItens[c.Grupo]));
        if (c.Total) coluna.SetRodapeSoma(QStringLiteral("%12n"));
    }
    // Long texts get a width of their own, not their field's.
    const std::pair<const char*, int> larguras[] = {{"NOME_PARTICIPANTE", 200}, {"DESC_PRODUTO", 250},
                                                    {"SITUACAO", 90}, {"AREFERENCIA", 90}};
    for (const auto& [campo, largura] : larguras) colunas[colunas.IndexOf(QLatin1String(campo))].SetWidth(largura);
    // The two units' short titles are spelt out on the title.
    colunas[colunas.IndexOf(QStringLiteral("UNID_COMPRA"))].Title().SetHint(QStringLiteral("Unidade de Medida da Nota"));
    colunas[colunas.IndexOf(QStringLiteral("UNID_INTERNA"))].Title().SetHint(QStringLiteral("Unidade Interna"));
    dbgResultados->SetTitleLines(2);

    actAbrirPropItemNota = new TAction(&ActionList1, QStringLiteral("actAbrirPropItemNota"));
    actAbrirPropItemNota->SetCaption(QStringLiteral("Propriedades do Item"));
    actAbrirPropItemNota->OnUpdate = [this](TAction& A) {
        A.SetEnabled(Model().GetDataSet().Active() && !Model().GetDataSet().IsEmpty());
    };
    actAbrirPropItemNota->OnExecute = [this](TAction&) {
        TDataSet& d = Model().GetDataSet();
        if (d.Active() && !d.IsEmpty())
            TfrmDlgPropItemNota::Exibir(d.FieldByName(QStringLiteral("NOTA_ITEM_ID")).AsInteger());
    };
    QAction* antes = popGrid->actions().value(0);
    popGrid->insertAction(antes, actAbrirPropItemNota);
    popGrid->setDefaultAction(actAbrirPropItemNota);
    popGrid->insertSeparator(antes);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirPropItemNota->isEnabled()) Guard([this] { actAbrirPropItemNota->Execute(); });
    });
}

void TfrmConAvanNotasItems::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDataSet());
    fmePeriodo1->SetDataInicial(QVariant::fromValue(Date()));
    fmePeriodo1->SetDataFinal(QVariant::fromValue(Date()));
    edtCodParticipante->SetAsInteger(0);
    edtNumDoc->SetAsInteger(0);
    chkModeloClick();
    cboModeloChange();
    MostrarTotais();
}

void TfrmConAvanNotasItems::cboModeloChange() {
    const int m = cboModelo->currentIndex();
    edtNumDoc->SetMaxLength(m == 4 || m == 6 ? 9 : 6);
}

void TfrmConAvanNotasItems::chkModeloClick() {
    const bool ativo = chkModelo->isChecked();
    chkNumDoc->setEnabled(ativo);
    edtNumDoc->setEnabled(ativo);
    edtNumDoc->SetColor(ativo ? QColor(Qt::white) : QColor(192, 192, 192));
}

void TfrmConAvanNotasItems::Pesquisar() {
    TConAvanNotasItemsModel& m = Model();
    IPeriodoPtr periodo = fmePeriodo1->GetPeriodo();
    if (!periodo || periodo->GetDataInicial().isNull() || periodo->GetDataFinal().isNull())
        throw uAppCore::EValidationError(Tx("Informe um período válido e tente novamente"));
    const auto ticado = [](QCheckBox* C, TztEdit* E, const char* Erro) -> QVariant {
        if (!C->isChecked()) return {};
        const QString t = E->Text().trimmed();
        if (t.isEmpty()) throw uAppCore::EValidationError(Tx(Erro));
        return t;
    };
    // Checked before the model changes: a refused search keeps the last result's filters.
    const QVariant participante = ticado(chkParticipante, edtCodParticipante, "Informe um participante válido e tente novamente");
    if (participante.isValid() && participante.toInt() <= 0)
        throw uAppCore::EValidationError(Tx("Informe um participante válido e tente novamente"));
    const QVariant documento = chkModelo->isChecked()
                                   ? ticado(chkNumDoc, edtNumDoc, "Informe um número de documento válido e tente novamente")
                                   : QVariant();
    const QVariant cst = ticado(chkCST, edtCST, "Informe um CST válido e tente novamente");
    const QVariant cfop = ticado(chkCFOP, edtCFOP, "Informe um CFOP válido e tente novamente");
    const QVariant produto = ticado(chkCodProd, edtCodigoProduto, "Informe um produto válido e tente novamente");
    m.LimparFiltros();
    m.SetPeriodo(periodo);
    m.SetUsarDataEmissao(cboTipoData->currentIndex() == 0);
    m.SetTipo(cboTipo->currentIndex() == 1 ? QStringLiteral("S") : QStringLiteral("E"));
    m.SetProdutoPorReferencia(Config && Config->GetReferenciaOuCodigo());
    if (participante.isValid()) m.SetParticipante(participante);
    if (chkModelo->isChecked()) m.SetModelo(cboModelo->currentText().left(2));
    if (documento.isValid()) m.SetDocumento(documento);
    if (cst.isValid()) m.SetCST(cst);
    if (cfop.isValid()) m.SetCFOP(cfop);
    if (produto.isValid()) m.SetProduto(produto);
    if (m.ContarRegistros() > m.LimiteSemPergunta &&
        MessageBox(Tx("Atenção! A quantidade de registros é superior a 20 mil. Continuar poderá causar efeitos "
                      "indesejados. Deseja continuar mesmo assim?"),
                   QStringLiteral("Pesquisar"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        Abort();
    m.Consultar();
    MostrarTotais();
}

void TfrmConAvanNotasItems::MostrarTotais() { dbgResultados->RecalcularRodape(); }

void TfrmConAvanNotasItems::edtCodParticipanteExit() {
    edtNomeParticipante->SetText(
        TConAvanNotasItemsModel::ObterNomeParticipante(edtCodParticipante->Text(), cboTipo->currentIndex()));
}

void TfrmConAvanNotasItems::edtCFOPExit() {
    const QString codigo = edtCFOP->Text().trimmed();
    if (QString descricao; TCFOPs::ObterDescricao(codigo, descricao)) {
        edtDescCFOP->SetText(descricao);
        return;
    }
    edtDescCFOP->SetText(Tx("CFOP NÃO CADASTRADO"));
    if (codigo.toInt() > 0) edtCFOP->setFocus();
}

void TfrmConAvanNotasItems::edtCodigoProdutoExit() {
    const QString codigo = edtCodigoProduto->Text().trimmed();
    if (codigo.isEmpty()) {
        edtDescricaoProd->SetText(QString());
        return;
    }
    const QString descricao = TConAvanNotasItemsModel::DescricaoProduto(
        codigo, Config && Config->GetReferenciaOuCodigo(), GetLocalConfig().GetUsarCodBarras());
    edtDescricaoProd->SetText(descricao.isEmpty() ? QStringLiteral("(PRODUTO NAO CADASTRADO)") : descricao);
}

void TfrmConAvanNotasItems::spdFindParticipanteClick() {
    IBundlePtr dados;
    const bool ok = cboTipo->currentIndex() == 0 ? TfrmDlgPesquisaForn::Pesquisar(dados)
                                                 : TfrmDlgPesquisaCliente::Pesquisar(dados);
    if (!ok || !dados) return;
    edtCodParticipante->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanNotasItems::spdFindCFOPClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(dados) || !dados) return;
    edtCFOP->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescCFOP->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmConAvanNotasItems::spdFindProdutoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10) || !dados) return;
    edtCodigoProduto->SetText(dados->GetString(QStringLiteral("ident")));
    edtDescricaoProd->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmConAvanNotasItems::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != TShiftState()) return;
    QWidget* foco = focusWidget();
    if (foco == edtCodParticipante) spdFindParticipante->click();
    else if (foco == edtCFOP) spdFindCFOP->click();
    else if (foco == edtCodigoProduto) spdFindProduto->click();
    else return;
    Key = 0;
}
