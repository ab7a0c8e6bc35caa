#include "fmCadTiposNota.h"

#include "fmDlgPesquisaCFOP.h"
#include "fmDlgPesquisaClassTribIbsCbs.h"
#include "fmDlgPesquisaTiposNota.h"

#include <dmCFOPs.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <IBDatabase.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmNCM.h>
#include <dmTiposNota.h>
#include <dmUsuarios.h>
#include <uQD_Classes.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmCadTiposNota_impl {

QString Texto(const TDataSet& DataSet, const char* Coluna) {
    const TField* campo = DataSet.FindField(QLatin1String(Coluna));
    return !campo || campo->IsNull() ? QString() : campo->AsString().trimmed();
}

// The kinds of operation, as the type choice shows them.
const char* const Tipos[][2] = {
    {"01", "VENDA"},
    {"02", "COMPRA"},
    {"03", "DEVOLUCAO DE VENDA"},
    {"04", "DEVOLUCAO DE COMPRA"},
    {"05", "TRANSFERENCIA DE SAIDA"},
    {"06", "TRANSFERENCIA DE ENTRADA"},
    {"07", "OUTRAS ENTRADAS"},
    {"08", "OUTRAS SAIDAS"},
    {"09", "SIMPLES EMISSAO"},
    {"10", "SIMPLES LANCAMENTO"},
};

const QStringList CSTsEntradaPisCofins =
    QStringLiteral("50,51,52,53,54,55,56,60,61,62,63,64,65,66,67,70,71,72,73,74,75,98,99").split(u',');
const QStringList CSTsEntradaIPI = QStringLiteral("00,01,02,03,04,05,49").split(u',');

}  // namespace fmCadTiposNota_impl


TfrmCadTiposNota::TfrmCadTiposNota(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

TfrmCadTiposNota::~TfrmCadTiposNota() {
    DSDados.OnDataChange = nullptr;
    dsCFOP.OnDataChange = nullptr;
    dsCFOP.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
    if (cdsCFOP) {
        cdsCFOP->OnNewRecord = nullptr;
        cdsCFOP->BeforeInsert = cdsCFOP->BeforeEdit = cdsCFOP->BeforeDelete = nullptr;
    }
    cdsDados.AfterOpen = nullptr;
    cdsDados.BeforeOpen = nullptr;
    cdsDados.OnNewRecord = nullptr;
    cdsDados.BeforePost = nullptr;
    cdsDados.OnReconcileError = nullptr;
    cdsDados.Close();
}

void TfrmCadTiposNota::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadTiposNota"));
    SetCaption(QStringLiteral("Cadastro de Tipos de Nota"));
    SetChavePrograma(QStringLiteral("TIPOS_NOTA"));
    SetClientSize(760, 600);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    edtDescricao->SetMaxLength(50);
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);

    FCadastro = std::make_unique<TCadastroTiposNota>(FSessao.get());
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&FCadastro->Provedor());

    cdsDados.BeforeOpen = [this](TDataSet&) {
        if (FSessao && !FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    };
    cdsDados.AfterOpen = [this](TDataSet&) { cdsDadosAfterOpen(); };
    cdsDados.OnNewRecord = [this](TDataSet&) { cdsDadosNewRecord(); };
    cdsDados.BeforePost = [this](TDataSet&) { cdsDadosBeforePost(); };
    // The apply stops at the refused row, which stays pending on the screen.
    cdsDados.OnReconcileError = [](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        MessageBox(E.Message(), QStringLiteral("Erro aplicando as alterações"), MB_OK | MB_ICONWARNING);
        Action = raAbort;
    };

    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 0, 16, 16);
    pgcDados = new QTabWidget(painel);
    pgcDados->setObjectName(QStringLiteral("pgcDados"));
    tsGeral = CriarPaginaGeral();
    tsReforma = CriarPaginaReforma();
    pgcDados->addTab(tsGeral, QStringLiteral("Geral"));
    pgcDados->addTab(tsReforma, QStringLiteral("Reforma Tributária"));
    vertical->addWidget(pgcDados);
    AdicionarAoCorpo(painel);

    DSDados.OnDataChange = [this](QObject*, TField* F) { Guard([&] { DSDadosDataChange(F); }); };
    dsCFOP.OnDataChange = [this](QObject*, TField* F) { Guard([&] { dsCFOPDataChange(F); }); };
    Ligar(spdFindClassTribIbsCbs, &QToolButton::clicked, this, &TfrmCadTiposNota::spdFindClassTribIbsCbsClick);
}

QWidget* TfrmCadTiposNota::CriarPaginaGeral() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    const auto marca = [&](const char* Nome, const char* Campo, const QString& Legenda) {
        auto* c = new TDBCheckBox(pagina, QLatin1String(Nome));
        c->SetCaption(Legenda);
        c->SetValueChecked(QStringLiteral("T"));
        c->SetValueUnchecked(QStringLiteral("F"));
        c->SetDataSource(&DSDados);
        c->SetDataField(QLatin1String(Campo));
        return c;
    };
    const auto lista = [&](const char* Nome, const char* Campo, const QString& Rotulo, int Linha, int Coluna) {
        auto* c = new TztDbValueCombobox(pagina, QLatin1String(Nome));
        c->SetDataSource(&DSDados);
        c->SetDataField(QLatin1String(Campo));
        auto* r = new QLabel(Rotulo, pagina);
        r->setBuddy(c);
        grade->addWidget(r, Linha, Coluna);
        grade->addWidget(c, Linha + 1, Coluna);
        return c;
    };
    cboTipo = lista("cboTipo", "ATIPO", QStringLiteral("Tipo:"), 0, 0);
    QStringList itens, valores;
    for (const auto& t : fmCadTiposNota_impl::Tipos) {
        valores << QLatin1String(t[0]);
        itens << QLatin1String(t[1]);
    }
    cboTipo->SetItems(itens);
    cboTipo->SetValues(valores);
    chkAtlzPrecoCompra = marca("chkAtlzPrecoCompra", "LATLZ_PRECOCOMPRA", QStringLiteral("Atualiza Preço de Compra"));
    chkAtlzFrete = marca("chkAtlzFrete", "LATLZ_FRETE", QStringLiteral("Atualiza Frete"));
    chkAtlzICMS = marca("chkAtlzICMS", "LATLZ_ICMS", QStringLiteral("Atualiza ICMS"));
    chkAtlzIPI = marca("chkAtlzIPI", "LATLZ_IPI", QStringLiteral("Atualiza IPI"));
    chkImprimeObs = marca("chkImprimeObs", "LIMPRIME_NOBS", QStringLiteral("Imprime Observações Fiscais"));
    grade->addWidget(chkAtlzPrecoCompra, 0, 1);
    grade->addWidget(chkAtlzFrete, 1, 1);
    grade->addWidget(chkAtlzICMS, 0, 2);
    grade->addWidget(chkAtlzIPI, 1, 2);
    grade->addWidget(chkImprimeObs, 2, 0, 1, 2);
    chkExcluirIcmsPisCofins = marca("chkExcluirIcmsPisCofins", "EXCLUIR_ICMS_PIS_COFINS",
                                    QStringLiteral("Excluir valor do ICMS da base cálculo do PIS e COFINS"));
    grade->addWidget(chkExcluirIcmsPisCofins, 3, 0, 1, 3);
    cboObsNFeExcluirIcmsPisCofins =
        lista("cboObsNFeExcluirIcmsPisCofins", "OBS_EXCLUIR_ICMS_PIS_COFINS_ID", QStringLiteral("Observação"), 4, 0);
    grade->addWidget(cboObsNFeExcluirIcmsPisCofins, 5, 0, 1, 3);
    cboCSTPis = lista("cboCSTPis", "CST_PIS", QStringLiteral("CST PIS:"), 6, 0);
    cboCSTCofins = lista("cboCSTCofins", "CST_COFINS", QStringLiteral("CST COFINS:"), 6, 1);
    cboCSTIPI = lista("cboCSTIPI", "CST_IPI", QStringLiteral("CST IPI:"), 6, 2);
    cboCSTIPI->SetItems({QStringLiteral("00 - Entrada com recuperação de crédito"),
                         QStringLiteral("01 - Entrada tributável com alíquota zero"), QStringLiteral("02 - Entrada isenta"),
                         QStringLiteral("03 - Entrada não-tributada"), QStringLiteral("04 - Entrada imune"),
                         QStringLiteral("05 - Entrada com suspensão"), QStringLiteral("49 - Outras entradas")});
    cboCSTIPI->SetValues(fmCadTiposNota_impl::CSTsEntradaIPI);
    edtSerieNFe = new TDBEdit(pagina, QStringLiteral("edtSerieNFe"));
    edtSerieNFe->SetDataSource(&DSDados);
    edtSerieNFe->SetDataField(QStringLiteral("SERIE_DEFAULT_NFE"));
    edtSerieNFe->SetMaxLength(4);
    InstalarFiltro(edtSerieNFe, &TfrmToolBarForm::SomenteNumerosKeyPress);
    auto* rotuloSerie = new QLabel(QStringLiteral("No. Série NF-e"), pagina);
    rotuloSerie->setBuddy(edtSerieNFe);
    grade->addWidget(rotuloSerie, 8, 0);
    grade->addWidget(edtSerieNFe, 9, 0);
    chkEmitirDevProprioNome = marca("chkEmitirDevProprioNome", "EMITIR_DEV_PROPRIO_NOME",
                                    QStringLiteral("Emitir NF-e como destinatário o próprio emitente?"));
    grade->addWidget(chkEmitirDevProprioNome, 9, 1, 1, 2);
    dbgCFOP = new TztDBGrid(pagina, QStringLiteral("dbgCFOP"));
    dbgCFOP->SetDataSource(&dsCFOP);
    TColumns& colunas = dbgCFOP->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("cfop"), QStringLiteral("CFOP")).SetWidth(80);
    TColumn& descricao = colunas.Add(QStringLiteral("descricao"), QStringLiteral("Descrição"));
    descricao.SetReadOnly(true);
    descricao.SetWidth(520);
    auto* rotuloCFOP = new QLabel(QStringLiteral("CFOPs permitidos (F3 pesquisa)"), pagina);
    rotuloCFOP->setBuddy(dbgCFOP);
    grade->addWidget(rotuloCFOP, 10, 0, 1, 3);
    grade->addWidget(dbgCFOP, 11, 0, 1, 3);
    grade->setRowStretch(11, 1);
    grade->setColumnStretch(2, 1);
    return pagina;
}

QWidget* TfrmCadTiposNota::CriarPaginaReforma() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    cboCSTIbsCbs = new TztDbValueCombobox(pagina, QStringLiteral("cboCSTIbsCbs"));
    cboCSTIbsCbs->SetDataSource(&DSDados);
    cboCSTIbsCbs->SetDataField(QStringLiteral("CST_IBS_CBS"));
    auto* rotuloCST = new QLabel(QStringLiteral("CST"), pagina);
    rotuloCST->setBuddy(cboCSTIbsCbs);
    grade->addWidget(rotuloCST, 0, 0);
    grade->addWidget(cboCSTIbsCbs, 1, 0, 1, 3);
    edtCodigoClassTribIbsCbs = new TDBEdit(pagina, QStringLiteral("edtCodigoClassTribIbsCbs"));
    edtCodigoClassTribIbsCbs->SetDataSource(&DSDados);
    edtCodigoClassTribIbsCbs->SetDataField(QStringLiteral("CLASS_TRIB_IBS_CBS"));
    edtCodigoClassTribIbsCbs->SetMaxLength(6);
    edtCodigoClassTribIbsCbs->setFixedWidth(70);
    InstalarFiltro(edtCodigoClassTribIbsCbs, &TfrmToolBarForm::SomenteNumerosKeyPress);
    spdFindClassTribIbsCbs = new TSpeedButton(pagina, QStringLiteral("spdFindClassTribIbsCbs"));
    spdFindClassTribIbsCbs->setToolTip(QStringLiteral("Pesquisar classificação tributária (F3)"));
    edtDescrClassTribIbsCbs = new TDBEdit(pagina, QStringLiteral("edtDescrClassTribIbsCbs"));
    edtDescrClassTribIbsCbs->SetDataSource(&DSDados);
    edtDescrClassTribIbsCbs->SetDataField(QStringLiteral("DESCR_CLASS_TRIB_IBS_CBS"));
    edtDescrClassTribIbsCbs->SetReadOnly(true);
    edtDescrClassTribIbsCbs->setFocusPolicy(Qt::NoFocus);
    auto* rotuloClass = new QLabel(QStringLiteral("cClassTrib"), pagina);
    rotuloClass->setBuddy(edtCodigoClassTribIbsCbs);
    grade->addWidget(rotuloClass, 2, 0);
    grade->addWidget(edtCodigoClassTribIbsCbs, 3, 0);
    grade->addWidget(spdFindClassTribIbsCbs, 3, 1);
    grade->addWidget(edtDescrClassTribIbsCbs, 3, 2);
    edtDescModOperacao = new TDBEdit(pagina, QStringLiteral("edtDescModOperacao"));
    edtDescModOperacao->SetDataSource(&DSDados);
    edtDescModOperacao->SetDataField(QStringLiteral("DESC_MOD_OPERACAO"));
    edtDescModOperacao->SetMaxLength(100);
    InstalarFiltro(edtDescModOperacao, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    auto* rotuloModo = new QLabel(QStringLiteral("Descrição Modo Operação"), pagina);
    rotuloModo->setBuddy(edtDescModOperacao);
    grade->addWidget(rotuloModo, 4, 0, 1, 3);
    grade->addWidget(edtDescModOperacao, 5, 0, 1, 3);
    chkAtualizar = new TDBCheckBox(pagina, QStringLiteral("chkAtualizar"));
    chkAtualizar->SetCaption(QStringLiteral("Atualizar"));
    chkAtualizar->SetValueChecked(QStringLiteral("T"));
    chkAtualizar->SetValueUnchecked(QStringLiteral("F"));
    chkAtualizar->SetDataSource(&DSDados);
    chkAtualizar->SetDataField(QStringLiteral("ATUALIZAR"));
    grade->addWidget(chkAtualizar, 6, 0, 1, 3);
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(7, 1);
    return pagina;
}

void TfrmCadTiposNota::CarregarLista(TztDbValueCombobox& Lista, const QString& SQL) {
    IConsultaPtr q = FSessao ? FSessao->NovaConsulta() : ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(SQL);
    q->Open();
    QStringList itens, valores;
    for (; !q->Eof(); q->Next()) {
        const QString codigo = q->FieldByName(QStringLiteral("codigo")).AsString().trimmed();
        valores << codigo;
        itens << codigo + QStringLiteral(" - ") + q->FieldByName(QStringLiteral("descricao")).AsString();
    }
    Lista.SetItems(itens);
    Lista.SetValues(valores);
}

void TfrmCadTiposNota::CarregarObservacoes() {
    IConsultaPtr q = FSessao ? FSessao->NovaConsulta() : ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select id, descricao from hist_padrao where categoria = 'NF' and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QStringList itens, valores;
    for (; !q->Eof(); q->Next()) {
        valores << q->FieldByName(QStringLiteral("id")).AsString();
        itens << q->FieldByName(QStringLiteral("descricao")).AsString();
    }
    cboObsNFeExcluirIcmsPisCofins->SetItems(itens);
    cboObsNFeExcluirIcmsPisCofins->SetValues(valores);
}

// The screen's data are bound before the base creation, which opens them.
void TfrmCadTiposNota::FormCreate() {
    FTiposNota = std::make_unique<TTiposNota>(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    FTiposNota->FindByKey(QVariant());
    SetPesquisa(&TfrmDlgPesquisaTiposNota::Pesquisar);
    CarregarLista(*cboCSTPis, QStringLiteral("select * from cst_pis_cofins where (codigo > '49') order by codigo"));
    cboCSTCofins->SetItems(cboCSTPis->Items());
    cboCSTCofins->SetValues(cboCSTPis->Values());
    CarregarLista(*cboCSTIbsCbs, QStringLiteral("select * from tbl_cst_ibs_cbs order by codigo"));
    FCadastro->SelecionarTipo(0);
    cdsDados.Open();
    DSDados.SetDataSet(&cdsDados);
    TfrmCad2Flds::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindClassTribIbsCbs->SetGlyph(glifo);
    pgcDados->setCurrentWidget(tsGeral);
    CarregarObservacoes();
}

void TfrmCadTiposNota::cdsDadosAfterOpen() {
    for (const auto& campo : cdsDados.Fields()) campo->SetRequired(false);
    cdsDados.FieldByName(QStringLiteral("SERIE_DEFAULT_NFE")).SetDisplayFormat(QStringLiteral("000"));
    cdsDados.FieldByName(QStringLiteral("ATIPO")).OnValidate = [this](TField&) { cdsDadosATIPOValidate(); };
    TField& aninhado = cdsDados.FieldByName(QStringLiteral("qryCFOP"));
    TClientDataSet& cfops = cdsDados.NestedDataSet(QStringLiteral("qryCFOP"));
    if (cfops.DataSetField() != &aninhado) cfops.SetDataSetField(&aninhado);
    if (cdsCFOP != &cfops) {
        cdsCFOP = &cfops;
        cdsCFOP->OnNewRecord = [this](TDataSet& D) {
            D.FieldByName(QStringLiteral("tipo_id")).SetValue(cdsDados.FieldByName(QStringLiteral("ID")).Value());
        };
        // A CFOP row changed puts its type in edit, so the type's apply carries it.
        const auto editar = [this](TDataSet&) {
            if (cdsDados.State() == dsBrowse) cdsDados.Edit();
        };
        cdsCFOP->BeforeInsert = editar;
        cdsCFOP->BeforeEdit = editar;
        cdsCFOP->BeforeDelete = editar;
        dsCFOP.SetDataSet(cdsCFOP);
    }
    for (const auto& campo : cdsCFOP->Fields()) campo->SetRequired(false);
    if (TField* cfop = cdsCFOP->FindField(QStringLiteral("cfop")))
        cfop->OnValidate = [this](TField& F) { cdsCFOPCFOPValidate(F); };
}

void TfrmCadTiposNota::cdsDadosNewRecord() {
    TDataSet& d = cdsDados;
    d.FieldByName(QStringLiteral("ID")).SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("TIPOS_NOTA_IDGEN"), 1));
    d.FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("01"));
    for (const char* coluna : {"LBAIXA_ESTOQUE", "LATLZ_PRECOCOMPRA", "LATLZ_FRETE", "LATLZ_ICMS", "LATLZ_IPI",
                               "LIMPRIME_NOBS", "ATUALIZAR", "EXCLUIR_ICMS_PIS_COFINS"})
        d.FieldByName(QLatin1String(coluna)).SetAsString(QStringLiteral("F"));
    d.FieldByName(QStringLiteral("SERIE_DEFAULT_NFE")).SetAsInteger(Config ? Config->GetSerieNFe() : 0);
    d.FieldByName(QStringLiteral("CST_PIS")).SetAsString(QStringLiteral("98"));
    d.FieldByName(QStringLiteral("CST_COFINS")).SetAsString(QStringLiteral("98"));
    d.FieldByName(QStringLiteral("CST_IPI")).SetAsString(QStringLiteral("49"));
}

void TfrmCadTiposNota::cdsDadosATIPOValidate() {
    if (cdsDados.State() != dsInsert)
        throw uQD_Classes::EValidationError(QStringLiteral("Não é permitido alterar o tipo"));
}

// Only a sales return carries its own NF-e taxes.
void TfrmCadTiposNota::cdsDadosBeforePost() {
    if (fmCadTiposNota_impl::Texto(cdsDados, "ATIPO") != TTiposDocFiscal::DevolucaoVenda()) return;
    const TField& serie = cdsDados.FieldByName(QStringLiteral("SERIE_DEFAULT_NFE"));
    if (serie.IsNull() || serie.AsInteger() < 1 || serie.AsInteger() > 999)
        throw uQD_Classes::EValidationError(QStringLiteral("Informe uma série válida e tente novamente"));
    if (!fmCadTiposNota_impl::CSTsEntradaPisCofins.contains(fmCadTiposNota_impl::Texto(cdsDados, "CST_PIS")))
        throw uQD_Classes::EValidationError(QStringLiteral("Informe um CST do PIS válido e tente novamente"));
    if (!fmCadTiposNota_impl::CSTsEntradaPisCofins.contains(fmCadTiposNota_impl::Texto(cdsDados, "CST_COFINS")))
        throw uQD_Classes::EValidationError(QStringLiteral("Informe um CST do COFINS válido e tente novamente"));
    if (!fmCadTiposNota_impl::CSTsEntradaIPI.contains(fmCadTiposNota_impl::Texto(cdsDados, "CST_IPI")))
        throw uQD_Classes::EValidationError(QStringLiteral("Informe um CST do IPI válido e tente novamente"));
}

void TfrmCadTiposNota::cdsCFOPCFOPValidate(TField& Field) {
    const QString cfop = Field.IsNull() ? QString() : Field.AsString().trimmed();
    if (cfop.isEmpty()) return;
    IConsultaPtr q = FSessao ? FSessao->NovaConsulta() : ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from operacoes where acodnatope = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(cfop);
    q->Open();
    if (q->Fields()[0].AsInteger() == 0) throw uQD_Classes::EValidationError(QStringLiteral("CFOP não cadastrado!"));
}

void TfrmCadTiposNota::dsCFOPDataChange(TField* Field) {
    if (!Field || !cdsCFOP || Field->FieldName().toLower() != u"cfop") return;
    const QString cfop = fmCadTiposNota_impl::Texto(*cdsCFOP, "cfop");
    if (cfop.isEmpty()) return;
    QString descricao;
    if (!TCFOPs::ObterDescricao(cfop, descricao, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado())) {
        MessageBox(QStringLiteral("CFOP não cadastrado!"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        cdsCFOP->FieldByName(QStringLiteral("cfop")).Clear();
        cdsCFOP->FieldByName(QStringLiteral("descricao")).Clear();
        return;
    }
    cdsCFOP->FieldByName(QStringLiteral("descricao")).SetAsString(descricao);
}

void TfrmCadTiposNota::DSDadosDataChange(TField* Field) {
    if (!Field || Field->FieldName().toUpper() != u"CLASS_TRIB_IBS_CBS") return;
    const QString codigo = fmCadTiposNota_impl::Texto(cdsDados, "CLASS_TRIB_IBS_CBS");
    QString descricao;
    if (!codigo.isEmpty()) {
        TClassTribIbsCbs classificacao(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
        if (classificacao.FindByKey(codigo)) descricao = classificacao.GetDescricao();
    }
    TField& campo = cdsDados.FieldByName(QStringLiteral("DESCR_CLASS_TRIB_IBS_CBS"));
    if (descricao.isEmpty())
        campo.Clear();
    else
        campo.SetAsString(descricao);
}

void TfrmCadTiposNota::spdFindClassTribIbsCbsClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaClassTribIbsCbs::Pesquisar(dados)) return;
    if (!EmEdicao(cdsDados)) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("CLASS_TRIB_IBS_CBS")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadTiposNota::PesquisarCFOP() {
    ExigirDireito(QStringLiteral("CFOS"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(dados) || !cdsCFOP) return;
    if (!EmEdicao(*cdsCFOP)) cdsCFOP->Edit();
    cdsCFOP->FieldByName(QStringLiteral("cfop")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadTiposNota::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        TColumn* coluna = dbgCFOP->SelectedField();
        if (ActiveControl() == dbgCFOP && coluna && coluna->FieldName() == u"cfop") {
            Key = 0;
            PesquisarCFOP();
            return;
        }
        if (ActiveControl() == edtCodigoClassTribIbsCbs) {
            Key = 0;
            spdFindClassTribIbsCbsClick();
            return;
        }
    }
    if (Key == VK_DELETE && ActiveControl() == cboObsNFeExcluirIcmsPisCofins) {
        Key = 0;
        if (!EmEdicao(cdsDados)) cdsDados.Edit();
        cdsDados.FieldByName(QStringLiteral("OBS_EXCLUIR_ICMS_PIS_COFINS_ID")).Clear();
        return;
    }
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}

void TfrmCadTiposNota::FormKeyPress(QChar& Key) {
    if (ActiveControl() == dbgCFOP) return;
    TfrmCad2Flds::FormKeyPress(Key);
}

void TfrmCadTiposNota::edtCodigoExit() {
    // Leaving the code while a type is typed loads nothing.
    if (EmEdicao(cdsDados)) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    bool numero = false;
    const int id = edtCodigo->Text().trimmed().toInt(&numero);
    cdsDados.Close();
    FCadastro->SelecionarTipo(numero ? id : 0);
    cdsDados.Open();
    if (!cdsDados.IsEmpty()) return;
    cdsDados.Close();
    MostrarAviso(QStringLiteral("Registro não encontrado"));
    edtCodigo->setFocus(Qt::OtherFocusReason);
    Abort();
}

void TfrmCadTiposNota::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    if (EmEdicao(cdsDados)) edtCodigo->setEnabled(false);
}

void TfrmCadTiposNota::Pesquisar() {
    if (cdsDados.State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadTiposNota::ConferirCFOPs() {
    if (!cdsCFOP || !cdsCFOP->Active() || cdsCFOP->IsEmpty()) return;
    const QString tipo = fmCadTiposNota_impl::Texto(cdsDados, "ATIPO");
    QList<QPair<QString, QString>> cfops;
    const TBookmark atual = cdsCFOP->GetBookmark();
    cdsCFOP->DisableControls();
    for (cdsCFOP->First(); !cdsCFOP->Eof(); cdsCFOP->Next())
        cfops.append({fmCadTiposNota_impl::Texto(*cdsCFOP, "cfop"), fmCadTiposNota_impl::Texto(*cdsCFOP, "descricao")});
    cdsCFOP->GotoBookmark(atual);
    cdsCFOP->EnableControls();
    for (const auto& [cfop, nome] : cfops) {
        if (!TTiposNota::CFOPIncompativel(tipo, cfop)) continue;
        if (MessageBox(QStringLiteral("O CFOP (%1-%2) é incompatível com o tipo de nota. Deseja continuar mesmo assim?")
                           .arg(cfop, nome),
                       QStringLiteral("Validação dos dados"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            throw uQD_Classes::EValidationError(QStringLiteral("Operãção cancelada pelo usuário"));
    }
}

void TfrmCadTiposNota::Gravar() {
    if (cdsCFOP && EmEdicao(*cdsCFOP)) cdsCFOP->Post();
    ConferirCFOPs();
    if (EmEdicao(cdsDados)) cdsDados.Post();
    // The box told why; the change stays pending on the screen.
    if (!FCadastro->Gravar(cdsDados)) Abort();
    edtCodigo->SetText(cdsDados.FieldByName(QStringLiteral("ID")).AsString());
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

