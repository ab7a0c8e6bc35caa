// The screen of the entry base form: toolbar, the header boxes above the
// pages, the pages "Geral (F7)", "Itens da Nota (F8)", "Transportador",
// "Duplicatas" and "Notas Referênciadas"; and the items' computations
// (uItensNotaEntrada) attached to the note's datasets.
#include "fmCustomLanNotaFiscal.h"

#include "uItensNotaEntrada.h"
#include "uParcelasNotaEntrada.h"

#include <DBGrids.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <fmDlgPesquisaCodigoNCM.h>
#include <fmDlgCadNCMSimplificado.h>
#include <dmNCM.h>
#include <fmDlgPesquisaCST.h>
#include <fmDlgPesquisaCST_PIS_COFINS.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgPesquisaUnidadesMedida.h>
#include <fmMyInputBox.h>
#include <uAppCore.h>
#include <uVarConst.h>
#include <MessageHook.h>
#include <ztDBEdits.h>
#include <ztDBCtrls.h>
#include <uEmpresaAtual.h>
#include <dmEmpresas.h>

#include <QRegularExpressionValidator>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QScopeGuard>

#include <tuple>

namespace fmCustomLanNotaFiscalTela_impl {

void EditarSeNecessario(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

// The items' PIS and COFINS bases go through the form, whose layers decide them.
class TItensDoFormulario : public TItensNotaEntrada {
public:
    TItensDoFormulario(TfrmCustomLanNotaFiscal& Form, TDataSet& Dados, TDataSet& Itens, TContextoNotaEntrada Contexto)
        : TItensNotaEntrada(Dados, Itens, std::move(Contexto)), FForm(Form) {}
    void CalcularBasePIS() override { FForm.CalcularBasePIS(); }
    void CalcularBaseCOFINS() override { FForm.CalcularBaseCOFINS(); }

private:
    TfrmCustomLanNotaFiscal& FForm;
};

}  // namespace fmCustomLanNotaFiscalTela_impl

using namespace fmCustomLanNotaFiscalTela_impl;

void TfrmCustomLanNotaFiscal::CriarComponentes() {
    setObjectName(QStringLiteral("frmCustomLanNotaFiscal"));
    SetCaption(QString::fromUtf8("Lançamento de Notas Fiscais"));
    SetKeyPreview(true);
    SetClientSize(1020, 640);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    MainToolBar = new QToolBar(QString::fromUtf8("Botões"), this);
    MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    MainToolBar->setStyleSheet(QStringLiteral("QToolBar { background-color: rgb(195,195,195); }"));
    MainToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    MainToolBar->addAction(actIncluir);
    btnIncluir = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(actIncluir));
    MainToolBar->actions().constLast()->setVisible(false);
    for (TAction* a : {actGravar, actDataSetCancel}) MainToolBar->addAction(a);
    QAction* excluir = MainToolBar->addAction(QStringLiteral("E&xcluir"));
    excluir->setObjectName(QStringLiteral("btnExcluir"));
    excluir->setVisible(false);
    Ligar(excluir, &QAction::triggered, this, [this] { ExcluirNota(); });
    MainToolBar->addAction(actFechar);
    MainToolBar->addAction(QStringLiteral("Ajuda"));
    MainToolBar->addAction(actCancelarNF);
    raiz->addWidget(MainToolBar);

    // Above the pages: sector, note type, CFOP and the automatic calculation.
    auto* topo = new QHBoxLayout;
    topo->setContentsMargins(6, 4, 6, 4);
    auto rotulo = [this](const QString& Texto, QWidget* Alvo) {
        auto* r = new QLabel(Texto, this);
        r->setBuddy(Alvo);
        return r;
    };
    dlcbSetores = new TDBLookupComboBox(this, QStringLiteral("dlcbSetores"));
    dlcbSetores->SetDataSource(&DSDados);
    dlcbSetores->SetDataField(QStringLiteral("SETOR_ID"));
    dlcbSetores->SetListSource(&DSSetores);
    dlcbSetores->SetKeyField(QStringLiteral("ID"));
    dlcbSetores->SetListField(QStringLiteral("NOME"));
    dlcbSetores->setMinimumWidth(150);
    dlcbTipo = new TDBLookupComboBox(this, QStringLiteral("dlcbTipo"));
    dlcbTipo->SetDataSource(&DSDados);
    dlcbTipo->SetDataField(QStringLiteral("TIPO_NOTA_ID"));
    dlcbTipo->SetListSource(&DSTipos_Nota);
    dlcbTipo->SetKeyField(QStringLiteral("ID"));
    dlcbTipo->SetListField(QStringLiteral("ADESCRICAO"));
    dlcbTipo->setMinimumWidth(220);
    edtCFOP = new TDBEdit(this, QStringLiteral("edtCFOP"));
    edtCFOP->SetDataSource(&DSDados);
    edtCFOP->SetDataField(QStringLiteral("CFOP"));
    edtCFOP->setFixedWidth(60);
    edtDescCFOP = new TDBEdit(this, QStringLiteral("edtDescCFOP"));
    edtDescCFOP->SetDataSource(&DSDados);
    edtDescCFOP->SetDataField(QStringLiteral("DESC_CFOP"));
    edtDescCFOP->SetReadOnly(true);
    edtDescCFOP->setFocusPolicy(Qt::NoFocus);
    edtDescCFOP->setMinimumWidth(260);
    spdFindCFOP = new QToolButton(this);
    spdFindCFOP->setObjectName(QStringLiteral("spdFindCFOP"));
    spdFindCFOP->setText(QStringLiteral("..."));
    spdFindCFOP->setToolTip(QString::fromUtf8("Clique aqui ou pressione F3 para pesquisar um CFOP."));
    spdFindCFOP->setFocusPolicy(Qt::NoFocus);
    Ligar(spdFindCFOP, &QToolButton::clicked, this, [this] { PesquisarCFOP(); });
    chkCalcAuto = new QCheckBox(QString::fromUtf8("Ativar cálc. auto (F12)"), this);
    chkCalcAuto->setObjectName(QStringLiteral("chkCalcAuto"));
    Ligar(chkCalcAuto, &QCheckBox::toggled, this, [this](bool V) {
        if (FItensNota) FItensNota->Contexto().CalcAuto = V;
    });
    topo->addWidget(rotulo(QStringLiteral("Setor:"), dlcbSetores));
    topo->addWidget(dlcbSetores);
    topo->addWidget(rotulo(QStringLiteral("Tipo:"), dlcbTipo));
    topo->addWidget(dlcbTipo);
    topo->addWidget(rotulo(QString::fromUtf8("Natureza da Operação"), edtCFOP));
    topo->addWidget(edtCFOP);
    topo->addWidget(spdFindCFOP);
    topo->addWidget(edtDescCFOP, 1);
    topo->addWidget(chkCalcAuto);
    raiz->addLayout(topo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    // Leaving the items page posts the line being typed, so its totals are
    // the note's wherever the user goes next.
    Ligar(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() != tsItens && !Carregando() && cdsItens.Active()) cdsItens.CheckBrowseMode();
    });
    auto pagina = [this](const char* Nome, const QString& Titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QLatin1String(Nome));
        PageControl1->addTab(w, Titulo);
        return w;
    };
    tsGeral = pagina("tsGeral", QStringLiteral("Geral (F7)"));
    tsItens = pagina("tsItens", QStringLiteral("Itens da Nota (F8)"));
    tsTransportador = pagina("tsTransportador", QStringLiteral("Transportador"));
    tsDuplicatas = pagina("tsDuplicatas", QStringLiteral("Duplicatas"));
    tsNotasRef = pagina("tsNotasRef", QString::fromUtf8("Notas Referênciadas"));

    // "Geral (F7)".
    auto* grade = new QGridLayout(tsGeral);
    int linha = 0;
    auto edit = [this](QWidget* Pai, const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(Pai, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        return e;
    };
    auto adicionar = [](QWidget* Pai, QGridLayout* G, int& L, std::initializer_list<std::pair<const char*, QWidget*>> Pares) {
        auto* l = new QHBoxLayout;
        for (const auto& [texto, w] : Pares) {
            if (texto) {
                auto* r = new QLabel(QString::fromUtf8(texto), Pai);
                r->setBuddy(w);
                l->addWidget(r);
            }
            l->addWidget(w);
        }
        l->addStretch(1);
        G->addLayout(l, L++, 0);
    };
    edtCodParticipante = edit(tsGeral, "edtCodParticipante", "ACODCLIENTE", 80);
    edtNomeParticipante = edit(tsGeral, "edtNomeParticipante", "ANOMECLIENTE", 400);
    adicionar(tsGeral, grade, linha, {{"Destinatário/Remetente (F3):", edtCodParticipante}, {nullptr, edtNomeParticipante}});
    dbeCNPJ = edit(tsGeral, "dbeCNPJ", "ACGC", 160);
    dbeCGF = edit(tsGeral, "dbeCGF", "ACGF", 150);
    edtFone = edit(tsGeral, "edtFone", "AFONE", 130);
    adicionar(tsGeral, grade, linha, {{"CNPJ/CPF:", dbeCNPJ}, {"Inscr. Estadual:", dbeCGF}, {"Fone:", edtFone}});
    edtEndereco = edit(tsGeral, "edtEndereco", "AENDERECO", 360);
    edtNumero = edit(tsGeral, "edtNumero", "NNUMERO", 70);
    edtBairro = edit(tsGeral, "edtBairro", "ABAIRRO", 200);
    adicionar(tsGeral, grade, linha, {{"Endereço:", edtEndereco}, {"Número:", edtNumero}, {"Bairro:", edtBairro}});
    edtCidade = edit(tsGeral, "edtCidade", "ACIDADE", 220);
    edtUF = edit(tsGeral, "edtUF", "AUF", 40);
    edtCEP = edit(tsGeral, "edtCEP", "ACEP", 90);
    edtCodMunicipio = edit(tsGeral, "edtCodMunicipio", "COD_MUNICIPIO", 90);
    adicionar(tsGeral, grade, linha,
              {{"Cidade:", edtCidade}, {"UF:", edtUF}, {"CEP:", edtCEP}, {"Cód. Município:", edtCodMunicipio}});
    edtChaveAcesso = edit(tsGeral, "edtChaveAcesso", "CHAVE_ACESSO", 360);
    adicionar(tsGeral, grade, linha, {{"Chave Acesso NF-e:", edtChaveAcesso}});
    edtSerie = new QLineEdit(tsGeral);
    edtSerie->setObjectName(QStringLiteral("edtSerie"));
    edtSerie->setFixedWidth(50);
    edtSerie->setMaxLength(3);
    edtNumNota = new QLineEdit(tsGeral);
    edtNumNota->setObjectName(QStringLiteral("edtNumNota"));
    edtNumNota->setFixedWidth(100);
    edtNumNota->setMaxLength(9);
    edtNumNota->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edtNumNota));
    edtDataEmissao = edit(tsGeral, "edtDataEmissao", "DVENDA", 140);
    edtDataEntSai = edit(tsGeral, "edtDataEntSai", "DENTSAID", 140);
    adicionar(tsGeral, grade, linha,
              {{"Série:", edtSerie}, {"Nota No.:", edtNumNota}, {"Data Emissão:", edtDataEmissao},
               {"Data Ent./Saida:", edtDataEntSai}});
    // The number and series as printed on the DANFE ("4568", "1") are the
    // model's: they take its leading zeros when the field is left.
    Ligar(edtNumNota, &QLineEdit::editingFinished, this, [this] { CompletarDigitos(edtNumNota, true); });
    Ligar(edtSerie, &QLineEdit::editingFinished, this, [this] { CompletarDigitos(edtSerie, false); });
    edtModelo = edit(tsGeral, "edtModelo", "DESC_MODELO", 220);
    edtModelo->SetReadOnly(true);
    edtStatus = edit(tsGeral, "edtStatus", "DESC_STATUS", 160);
    edtStatus->SetReadOnly(true);
    adicionar(tsGeral, grade, linha, {{"Modelo:", edtModelo}, {"Status:", edtStatus}});
    memObservacao = new TDBMemo(tsGeral, QStringLiteral("memObservacao"));
    memObservacao->SetDataSource(&DSDados);
    memObservacao->SetDataField(QStringLiteral("AOBSERVACAO"));
    memObservacao->setMaximumHeight(90);
    btnContasPagar = new QToolButton(tsGeral);
    btnContasPagar->setObjectName(QStringLiteral("btnContasPagar"));
    btnContasPagar->setText(QStringLiteral("Contas Pagar"));
    btnContasPagar->setVisible(false);
    Ligar(btnContasPagar, &QToolButton::clicked, this, [this] { GerarParcelas(); });
    adicionar(tsGeral, grade, linha, {{nullptr, btnContasPagar}});
    auto* rotuloObs = new QLabel(QString::fromUtf8("Observações (F3):"), tsGeral);
    rotuloObs->setBuddy(memObservacao);
    spdFindDescricaoPadrao = new QToolButton(tsGeral);
    spdFindDescricaoPadrao->setObjectName(QStringLiteral("spdFindDescricaoPadrao"));
    spdFindDescricaoPadrao->setText(QStringLiteral("..."));
    spdFindDescricaoPadrao->setToolTip(QString::fromUtf8("Textos padrão (F3)"));
    spdFindDescricaoPadrao->setFocusPolicy(Qt::NoFocus);
    Ligar(spdFindDescricaoPadrao, &QToolButton::clicked, this, [this] { SelecionarTextoPadrao(); });
    adicionar(tsGeral, grade, linha, {{nullptr, rotuloObs}, {nullptr, spdFindDescricaoPadrao}});
    grade->addWidget(memObservacao, linha++, 0);
    grade->setRowStretch(linha, 1);

    // "Itens da Nota (F8)": the grid and the note's totals.
    auto* itens = new QVBoxLayout(tsItens);
    dbgItens = new TDBGrid(tsItens, QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&DSItens);
    itens->addWidget(dbgItens, 1);
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"item_id", "Item", 40},        {"acodproduto", "Código", 80},    {"areferencia", "Referência", 90},
             {"acodbarras", "Cód. Barras", 110}, {"descr_servico", "Descrição", 260}, {"aunidade", "Un", 40},
             {"nqtde", "Qtde", 70},          {"npreco", "Preço", 90},          {"npercdesc", "% Desc", 60},
             {"ncalcsubtotal", "Subtotal", 90}, {"cfop", "CFOP", 50},         {"cst", "CST", 45},
             {"npercicms", "% ICMS", 60},    {"vr_base_icms", "Base ICMS", 90}, {"vr_icms", "Vr. ICMS", 80},
             {"npercipi", "% IPI", 55},      {"nvaloripi", "Vr. IPI", 80},     {"cst_pis", "CST PIS", 60},
             {"cst_cofins", "CST COFINS", 75}, {"cod_ncm", "NCM", 80},         {"vr_frete", "Frete", 75},
             {"vr_liq", "Valor Líquido", 100}}) {
        TColumn& c = dbgItens->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
        c.SetWidth(largura);
    }
    dbgItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (TAction* a : {actAbrirCadProdutos, actAbrirCadNCM, actAuditoria, actEstatisticasProduto}) dbgItens->addAction(a);
    auto* totais = new QGridLayout;
    itens->addLayout(totais);
    int lt = 0;
    edtValorMerc = edit(tsItens, "edtValorMerc", "NVALORMERC", 110);
    edtValorMerc->SetReadOnly(true);
    edtValorDesc = edit(tsItens, "edtValorDesc", "NVALORDESC", 110);
    edtValorFrete = edit(tsItens, "edtValorFrete", "VALOR_FRETE", 110);
    edtValorSeguro = edit(tsItens, "edtValorSeguro", "VALOR_SEGURO", 110);
    adicionar(tsItens, totais, lt,
              {{"Vr. Mercadorias:", edtValorMerc}, {"Desconto:", edtValorDesc}, {"Frete:", edtValorFrete},
               {"Seguro:", edtValorSeguro}});
    edtOutrasDespesas = edit(tsItens, "edtOutrasDespesas", "OUTRAS_DESPESAS", 110);
    edtValorIPI = edit(tsItens, "edtValorIPI", "VALOR_IPI", 110);
    edtValorContabil = edit(tsItens, "edtValorContabil", "VALOR_CONTABIL", 120);
    edtValorContabil->SetReadOnly(true);
    adicionar(tsItens, totais, lt,
              {{"Outras Despesas:", edtOutrasDespesas}, {"Vr. IPI:", edtValorIPI}, {"Total da Nota:", edtValorContabil}});

    // "Transportador".
    auto* transp = new QGridLayout(tsTransportador);
    int lf = 0;
    cbFrete = new TztDbValueCombobox(tsTransportador, QStringLiteral("cbFrete"));
    cbFrete->SetDataSource(&DSDados);
    cbFrete->SetDataField(QStringLiteral("FRETE"));
    cbFrete->SetItems({QStringLiteral("0. Contratação do Frete por conta do Remetente (CIF)"),
                       QString::fromUtf8("1. Contratação do Frete por conta do Destinatário (FOB)"),
                       QString::fromUtf8("2. Contratação do Frete por conta de Terceiros"),
                       QString::fromUtf8("3. Transporte Próprio por conta do Remetente"),
                       QString::fromUtf8("4. Transporte Próprio por conta do Destinatário"),
                       QString::fromUtf8("9. Sem Ocorrência de Transporte")});
    cbFrete->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                        QStringLiteral("4"), QStringLiteral("9")});
    cbFrete->setMinimumWidth(380);
    adicionar(tsTransportador, transp, lf, {{"Modalidade do Frete:", cbFrete}});
    edtTransportador = edit(tsTransportador, "edtTransportador", "TRANSPORTADOR_ID", 80);
    edtNomeTransportador = edit(tsTransportador, "edtNomeTransportador", "NOME_TRANSPORTADOR", 380);
    edtNomeTransportador->SetReadOnly(true);
    adicionar(tsTransportador, transp, lf, {{"Transportador (F3):", edtTransportador}, {nullptr, edtNomeTransportador}});
    auto* volumes = edit(tsTransportador, "edtVolumes", "VOLUMES", 70);
    auto* especie = edit(tsTransportador, "edtEspecieVolumes", "VOLUMES_ESP", 110);
    auto* bruto = edit(tsTransportador, "edtPesoBruto", "NPESO_BRUTO", 90);
    auto* liquido = edit(tsTransportador, "edtPesoLiquido", "NPESO_LIQ", 90);
    adicionar(tsTransportador, transp, lf,
              {{"Volumes:", volumes}, {"Espécie:", especie}, {"Peso Bruto:", bruto}, {"Peso Líquido:", liquido}});
    transp->setRowStretch(lf, 1);

    // "Duplicatas".
    auto* dup = new QVBoxLayout(tsDuplicatas);
    dbgContasPagar = new TDBGrid(tsDuplicatas, QStringLiteral("dbgContasPagar"));
    dbgContasPagar->SetDataSource(&DSCPCR);
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"DOCUMENTO", "Documento", 120}, {"DESDOBRAMENTO", "Desdobramento", 100},
             {"DATA_EMISSAO", "Data Emissão", 100}, {"DATA_VENCTO", "Data Vencto", 100},
             {"VALOR_NOMINAL", "Vr. Nominal", 110}, {"OBSERVACAO", "Observação", 260}})
        dbgContasPagar->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo)).SetWidth(largura);
    dup->addWidget(dbgContasPagar, 1);
    auto* filtro = new QHBoxLayout;
    dlcbBanco = new TDBLookupComboBox(tsDuplicatas, QStringLiteral("dlcbBanco"));
    dlcbBanco->SetListSource(&DSBancos);
    dlcbBanco->SetKeyField(QStringLiteral("ACODBANCO"));
    dlcbBanco->SetListField(QStringLiteral("ADESCRICAO"));
    dlcbBanco->setMinimumWidth(200);
    dlcbCategoria = new TDBLookupComboBox(tsDuplicatas, QStringLiteral("dlcbCategoria"));
    dlcbCategoria->SetListSource(&DSCategorias);
    dlcbCategoria->SetKeyField(QStringLiteral("ACODCATEGORIA"));
    dlcbCategoria->SetListField(QStringLiteral("ADESCRICAO"));
    dlcbCategoria->setMinimumWidth(200);
    lblContaContabil = new QLabel(QString::fromUtf8("Conta Contábil:"), tsDuplicatas);
    dlcbContasContabeis = new TDBLookupComboBox(tsDuplicatas, QStringLiteral("dlcbContasContabeis"));
    dlcbContasContabeis->setMinimumWidth(200);
    filtro->addWidget(new QLabel(QStringLiteral("Banco:"), tsDuplicatas));
    filtro->addWidget(dlcbBanco);
    filtro->addWidget(new QLabel(QStringLiteral("Categoria:"), tsDuplicatas));
    filtro->addWidget(dlcbCategoria);
    filtro->addWidget(lblContaContabil);
    filtro->addWidget(dlcbContasContabeis);
    filtro->addStretch(1);
    dup->addLayout(filtro);

    CriarAbasReferencias();
}

QVariant TfrmCustomLanNotaFiscal::CategoriaTitulos() const {
    return dlcbCategoria ? dlcbCategoria->KeyValue() : QVariant();
}

void TfrmCustomLanNotaFiscal::FormCreate() {
    TfrmCustomMDI::FormCreate();
    ConfigurarColunasItens();
    if (Connection) {
        FCategorias = FSessao->NovaConsulta();
        FCategorias->GetSQL().SetText(QStringLiteral("select acodcategoria, adescricao from categoria order by adescricao"));
        FCategorias->Open();
        DSCategorias.SetDataSet(FCategorias->GetDataSet());
        FBancos = FSessao->NovaConsulta();
        FBancos->GetSQL().SetText(QStringLiteral("select acodbanco, adescricao from bancos order by adescricao"));
        FBancos->Open();
        DSBancos.SetDataSet(FBancos->GetDataSet());
        const QVariant banco = Config ? Config->GetCodBancoPadrao() : QVariant();
        if (!banco.isNull() && FBancos->GetDataSet()->Locate(QStringLiteral("ACODBANCO"), banco))
            dlcbBanco->setCurrentIndex(FBancos->GetDataSet()->RecNo() - 1);
    }
    const bool contabil = Config && Config->GetCodCliente() == 4;
    lblContaContabil->setVisible(contabil);
    dlcbContasContabeis->setVisible(contabil);
}

void TfrmCustomLanNotaFiscal::ConfigurarColunasItens() {
    if (!FItensNota) return;
    const TColunasIdentificacao mostrar = FItensNota->ColunasIdentificacao();
    for (auto [campo, visivel] : {std::pair{"acodproduto", mostrar.Codigo}, {"areferencia", mostrar.Referencia},
                                  {"acodbarras", mostrar.CodigoBarras}})
        if (const int k = dbgItens->Columns().IndexOf(QLatin1String(campo)); k >= 0)
            dbgItens->Columns()[k].SetVisible(visivel || !TelaDeLancamento);
}

// ---------------------------------------------------------------------------------------------------------------
// The items' computations.
void TfrmCustomLanNotaFiscal::CriarItensNota() {
    TContextoNotaEntrada contexto = Connection ? TContextoNotaEntrada::DaEmpresaAtual() : TContextoNotaEntrada();
    if (contexto.UFEmpresa.isEmpty()) contexto.UFEmpresa = contexto.UFParticipante = UFDaEmpresa();
    FItensNota = std::make_unique<TItensDoFormulario>(*this, cdsDados, cdsItens, contexto);
    FItensNota->OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    };
    FItensNota->OnItensAlterados = [this] {
        if (!ImportandoItens) DoItensAlterados();
    };
    FItensNota->OnDepoisCalcularTotais = [this] {
        DoDepoisCalcularTotais();
        ConcluirLoteDeItens();
    };
    // The simplified NCM registry, the product linked to the new code.
    FItensNota->OnCadastrarNCM = [](const QString& NCM, const QString& Produto) {
        TFormPtr<TfrmDlgCadNCMSimplificado> dialogo(TForm::Create<TfrmDlgCadNCMSimplificado>());
        dialogo->NCM()->FieldByName(QStringLiteral("CODIGO")).SetAsString(NCM);
        dialogo->SetCodigoProduto(Produto);
        dialogo->ShowModal();
    };
    FItensNota->OnAntesCarregarProduto = [this] { DoAntesCarregarProduto(); };
    FItensNota->OnDesativarGrade = [this](bool Desativar) {
        Desativar ? cdsItens.DisableControls() : cdsItens.EnableControls();
    };
}

void TfrmCustomLanNotaFiscal::LigarItensNota() {
    FItensNota->Ligar();
    auto quieto = [this](auto& Evento) {
        Evento = [this, antes = Evento](auto&... Args) {
            if (!Carregando() && antes) antes(Args...);
        };
    };
    for (const auto& f : cdsItens.Fields()) {
        quieto(f->OnChange);
        quieto(f->OnValidate);
    }
    for (const auto& f : cdsDados.Fields()) quieto(f->OnChange);
    for (auto* evento : {&cdsItens.AfterPost, &cdsItens.AfterDelete})
        *evento = [this, antes = *evento](TDataSet& D) {
            if (Carregando()) return;
            SincronizarContexto();
            if (antes) antes(D);
            NotaCalculada = FItensNota->NotaCalculada();
            // An apportionment or a copy posts every item: the note is saved
            // to the recovery file once, after the last.
            if (FItensNota->RateioEmAndamento() || FItensNota->CopiandoParaTodos())
                FRecuperacaoPendente = true;
            else
                ItemPostadoOuExcluido();
        };
}

void TfrmCustomLanNotaFiscal::ConcluirLoteDeItens() {
    if (!FRecuperacaoPendente || FItensNota->RateioEmAndamento() || FItensNota->CopiandoParaTodos()) return;
    FRecuperacaoPendente = false;
    ItemPostadoOuExcluido();
}

void TfrmCustomLanNotaFiscal::SincronizarContexto() {
    TContextoNotaEntrada& c = FItensNota->Contexto();
    c.UFParticipante = UFParticipante;
    c.TipoICMS = TipoICMS;
    c.AliquotaInterestadual = AliquotaInterestadual;
    c.CalcAuto = CalculoAutomatico();
    FItensNota->SetImportandoXML(ImportandoItens);
}

bool TfrmCustomLanNotaFiscal::CarregarDadosProduto(const QString& Codigo, const QString& ExprAliquotaICMS,
                                                   int TipoCodigo) {
    SincronizarContexto();
    return FItensNota->CarregarDadosProduto(Codigo, ExprAliquotaICMS, TTipoCodigoItem(TipoCodigo));
}

Currency TfrmCustomLanNotaFiscal::GetValorTotal() { return FItensNota->GetValorTotal(); }

void TfrmCustomLanNotaFiscal::CalcularBaseCOFINS() { FItensNota->TItensNotaEntrada::CalcularBaseCOFINS(); }

void TfrmCustomLanNotaFiscal::CalcularBasePIS() { FItensNota->TItensNotaEntrada::CalcularBasePIS(); }

void TfrmCustomLanNotaFiscal::LimparTributacaoItem() { FItensNota->LimparTributacaoItem(); }

void TfrmCustomLanNotaFiscal::CalcularTotais() {
    SincronizarContexto();
    FItensNota->CalcularTotais();
    NotaCalculada = FItensNota->NotaCalculada();
}

void TfrmCustomLanNotaFiscal::ValidarItem(TDataSet& Itens) { FItensNota->ValidarItem(Itens); }

Currency TfrmCustomLanNotaFiscal::GetTotalItensSelecionados() {
    std::vector<TBookmark> marcas;
    for (int k = 0; k < dbgItens->SelectedRows().Count(); ++k) marcas.push_back(dbgItens->SelectedRows()[k]);
    return FItensNota->GetTotalItensSelecionados(marcas);
}

void TfrmCustomLanNotaFiscal::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7)) return;
    EditarSeNecessario(cdsItens);
    cdsItens.FieldByName(QStringLiteral("acodproduto")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCustomLanNotaFiscal::PesquisarCFOPItem() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(dados)) return;
    EditarSeNecessario(cdsItens);
    cdsItens.FieldByName(QStringLiteral("cfop")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCustomLanNotaFiscal::PesquisarNCM() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCodigoNCM::Pesquisar(dados)) return;
    EditarSeNecessario(cdsItens);
    cdsItens.FieldByName(QStringLiteral("cod_ncm")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCustomLanNotaFiscal::PesquisarUnidade() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaUnidadesMedida::Pesquisar(dados)) return;
    EditarSeNecessario(cdsItens);
    cdsItens.FieldByName(QStringLiteral("aunidade")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

namespace fmCustomLanNotaFiscalTela_impl {

// A situation chosen from its list into Coluna of the current item.
template <class TSelecionar>
void SituacaoEscolhida(TDataSet& Itens, const char* Coluna, TSelecionar Selecionar) {
    QString codigo;
    if (!Selecionar(codigo)) return;
    EditarSeNecessario(Itens);
    Itens.FieldByName(QLatin1String(Coluna)).SetAsString(codigo);
}

}  // namespace fmCustomLanNotaFiscalTela_impl

void TfrmCustomLanNotaFiscal::PesquisarCST() {
    SituacaoEscolhida(cdsItens, "cst", [](QString& C) { return TfrmDlgPesquisaCST::Selecionar(C); });
}

void TfrmCustomLanNotaFiscal::PesquisarCSTPIS() {
    SituacaoEscolhida(cdsItens, "cst_pis", [](QString& C) { return TfrmDlgPesquisaCST_PIS_COFINS::Selecionar(C); });
}

void TfrmCustomLanNotaFiscal::PesquisarCSTCOFINS() {
    SituacaoEscolhida(cdsItens, "cst_cofins", [](QString& C) { return TfrmDlgPesquisaCST_PIS_COFINS::Selecionar(C); });
}

void TfrmCustomLanNotaFiscal::ColorirStatus() {
    const QString status = cdsDados.FieldByName(QStringLiteral("astatus")).AsString();
    QString estilo;
    if (status == QStringLiteral("C") || status == QStringLiteral("X") || status == QStringLiteral("D"))
        estilo = QStringLiteral("background-color: red; color: white;");
    else if (cdsDados.FieldByName(QStringLiteral("ag_marc_preco")).AsString() == QStringLiteral("T"))
        estilo = QStringLiteral("background-color: blue; color: white;");
    edtStatus->setStyleSheet(estilo);
}

void TfrmCustomLanNotaFiscal::LigarGradeItens() {
    auto coluna = [this] {
        TColumn* c = dbgItens->SelectedField();
        return c ? c->FieldName() : QString();
    };
    actCopiarParaTodos = new TAction(&ActionList1, QStringLiteral("actCopiarParaTodos"));
    actCopiarParaTodos->SetCaption(QStringLiteral("Copiar valor para todos os itens"));
    actCopiarParaTodos->OnExecute = [this, coluna](TAction&) {
        if (coluna().isEmpty()) return;
        auto fim = qScopeGuard([this] { ConcluirLoteDeItens(); });
        FItensNota->CopiarValorParaTodos(coluna());
    };
    actCopiarParaTodos->OnUpdate = [this, coluna](TAction& A) {
        TField* f = coluna().isEmpty() ? nullptr : cdsItens.FindField(coluna());
        A.SetEnabled(f && !f->ReadOnly() && f->FieldKind() == fkData);
    };
    actRatearValorNosSelecionados = new TAction(&ActionList1, QStringLiteral("actRatearValorNosSelecionados"));
    actRatearValorNosSelecionados->SetCaption(QStringLiteral("Ratear o valor nos itens selecionados..."));
    actRatearValorNosSelecionados->OnUpdate = [coluna](TAction& A) {
        A.SetVisible(TItensNotaEntrada::PodeRatearNosSelecionados(coluna()));
    };
    actRatearValorNosSelecionados->OnExecute = [this, coluna](TAction&) {
        const TCampoRateado campo =
            TItensNotaEntrada::ValidarRateioNosSelecionados(coluna(), dbgItens->SelectedRows().Count());
        QString texto = QStringLiteral("0,00");
        if (!TfrmMyInputBox::Executar(cdsItens.FieldByName(coluna()).DisplayLabel(), {}, QStringLiteral("Valor"), texto))
            return;
        std::vector<TBookmark> marcas;
        for (int k = 0; k < dbgItens->SelectedRows().Count(); ++k) marcas.push_back(dbgItens->SelectedRows()[k]);
        SincronizarContexto();
        auto fim = qScopeGuard([this] { ConcluirLoteDeItens(); });
        FItensNota->RatearValorNosSelecionados(campo, StrToCurr(texto), marcas);
    };
    dbgItens->addAction(actCopiarParaTodos);
    dbgItens->addAction(actRatearValorNosSelecionados);
    dbgItens->OnTitleClick = [this](TColumn& Coluna) { OrdenarPelaColuna(*dbgItens, Coluna); };
    dbgItens->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        switch (TItensNotaEntrada::CorItem(cdsItens)) {
            case TCorItemNota::Vermelha:
                Estilo.Foreground = QColor(Qt::red);
                break;
            case TCorItemNota::Preta:
                Estilo.Foreground = QColor(Qt::black);
                break;
            case TCorItemNota::Cancelado:
                Estilo.Foreground = QColor(Qt::gray);
                break;
            case TCorItemNota::Inalterada:
                break;
        }
    };
}

void TfrmCustomLanNotaFiscal::GerarParcelas() {
    SincronizarContexto();
    ParcelasNotaEntrada::Gerar(*FItensNota, Parcelas, GetNumero(),
                               GetTipo() == QStringLiteral("S") ? QStringLiteral("CR") : QString(),
                               [this] { ValidarCredito(); });
}
