#include "fmCustomLanNotaFiscal.h"

#include "uDadosLancamento.h"
#include "uGravacaoNotaEntrada.h"
#include "uItensNotaEntrada.h"

#include <DBGrids.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmRegioes.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmCadNCM.h>
#include <fmCadProdutos.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgSelecionaDesc_Padrao.h>
#include <fmDlgStatus.h>
#include <repAuditoria.h>
#include <uAppCore.h>
#include <uVarConst.h>
#include <dmConfig.h>
#include <uAppCoreCFOP.h>
#include <uAppCorePermissoes.h>
#include <uDadosNota.h>
#include <uEmpresaAtual.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QApplication>
#include <QRegularExpression>

#include <algorithm>

namespace fmCustomLanNotaFiscal_impl {

// The header fields that refuse a null or negative value.
const char* const CamposNaoNegativos[] = {
    "volumes",        "npeso_liq",       "npeso_bruto",    "base_icms_normal", "vr_icms_normal",
    "base_icms_subst", "vr_icms_subst",  "base_iss",       "vr_iss",           "valor_frete",
    "valor_seguro",   "outras_despesas", "valor_agregado", "nvrdescsuframa",   "valor_ipi",
    "nvalordesc",     "valor_contabil"};

// Zero in a new note.
const char* const CamposZerados[] = {
    "nvalorcomissao", "nvalordesc",     "ntotdescit",       "ntotal",          "icms_retido",      "icms_antecipado",
    "valor_frete",    "valor_contabil", "valor_ipi",        "valor_seguro",    "vr_icms_normal",   "vr_icms_2",
    "vr_icms_3",      "vr_icms_subst",  "vr_isentas_ipi",   "vr_outras_ipi",   "vr_iss",           "outras_despesas",
    "base_icms_normal", "base_isentas", "base_outras",      "base_antecipado", "base_calc_2",      "base_calc_3",
    "base_icms_subst", "base_ipi",      "base_iss",         "base_reducao",    "npeso_bruto",      "npeso_liq",
    "nvrdescsuframa", "valor_agregado", "vr_custo_adic",    "vr_custo_adic_frete"};
const char* const CamposZeradosFim[] = {"vr_base_fcp", "vr_fcp",    "vr_base_fcp_st",  "vr_fcp_st", "vr_base_fcp_st_ret",
                                        "vr_fcp_st_ret", "vr_nf_xml", "vr_base_is",    "vr_is",     "vr_base_ibs_cbs",
                                        "vr_ibs_uf",   "vr_ibs_mun", "vr_cbs",         "vr_nf_tot"};

// The participant's columns a cleared code blanks.
const char* const CamposParticipante[] = {"ANOMECLIENTE", "AENDERECO", "NNUMERO", "ABAIRRO", "ACIDADE", "AUF",
                                          "ACEP",         "AFONE",     "ACGC",    "ACGF",    "COD_MUNICIPIO"};

IConsultaPtr ConsultaLan(const QString& Sql) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

void EditarCabecalhoOuItem(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

bool SemConteudo(const QVariant& V) { return V.isNull() || !V.isValid() || V.toString().trimmed().isEmpty(); }

void ExigirAcessoLan(const char* Direito) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QLatin1String(Direito)))
        throw Exception(QStringLiteral("Acesso negado"));
}

void ExigirConsultaLan(const char* Direito) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QLatin1String(Direito)))
        throw Exception(QStringLiteral("Acesso negado"));
}

QString UFEmpresa() { return TfrmCustomLanNotaFiscal::UFDaEmpresa(); }

}  // namespace fmCustomLanNotaFiscal_impl

using namespace fmCustomLanNotaFiscal_impl;

// ---------------------------------------------------------------------------------------------------------------
QString TfrmCustomLanNotaFiscal::UFDaEmpresa() {
    const QString uf = DadosEmpresaAtual().UF;
    return uf.isEmpty() && Config ? Config->GetUF() : uf;
}

TfrmCustomLanNotaFiscal::TfrmCustomLanNotaFiscal(QWidget* Owner) : TfrmCustomMDI(Owner), ActionList1(this) {
    // no_auto_undo besides the three of the form: numbers taken from the
    // counters inside a save (a purchase request a settlement creates, a
    // note number) must go back with a rolled-back save, which the counters
    // guarantee only without an undo log.
    if (Connection)
        FSessao = Connection->NovaSessao(QStringLiteral("read_committed\nno_rec_version\nwait\nno_auto_undo"));
    for (auto [cds, nome] : {std::pair{&cdsDados, "cdsDados"}, {&cdsItens, "cdsItens"}, {&cdsPgtos, "cdsPgtos"},
                             {&cdsCPCR, "cdsCPCR"}, {&cdsNotasRef, "cdsNotasRef"}, {&cdsGerarContas, "cdsGerarContas"}})
        cds->setObjectName(QLatin1String(nome));
    CriarCamposLancamento(cdsDados, cdsItens, cdsPgtos, cdsCPCR, cdsNotasRef, cdsGerarContas);
    DSDados.SetDataSet(&cdsDados);
    DSItens.SetDataSet(&cdsItens);
    DSPgtos.SetDataSet(&cdsPgtos);
    DSCPCR.SetDataSet(&cdsCPCR);
    DSNotasRef.SetDataSet(&cdsNotasRef);
    OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroGravacao(Sender, E); };
    CriarItensNota();
    CriarAcoes();
    CriarComponentes();
}

TfrmCustomLanNotaFiscal::~TfrmCustomLanNotaFiscal() {
    FecharStatus(std::exchange(FStatus, nullptr));
    for (TDataSource* ds : {&DSDados, &DSItens, &DSPgtos, &DSCPCR, &DSNotasRef, &DSRefNFe, &DSRefNF, &DSRefNFP,
                            &DSRefCTe, &DSRefECF, &DSTransportadora, &DSTipos_Nota, &DSSetores}) {
        ds->OnDataChange = nullptr;
        ds->SetDataSet(nullptr);
    }
    for (TClientDataSet* cds : {&cdsDados, &cdsItens, &cdsNotasRef, &cdsRefNFE, &cdsRefNF, &cdsRefNFP, &cdsRefCTe,
                                &cdsRefECF}) {
        if (cds->Active())
            for (const auto& f : cds->Fields()) {
                f->OnChange = nullptr;
                f->OnValidate = nullptr;
            }
        cds->AfterPost = cds->AfterDelete = cds->OnNewRecord = cds->OnCalcFields = cds->BeforeInsert = nullptr;
    }
    for (TClientDataSet* v : {&cdsRefNFE, &cdsRefNF, &cdsRefNFP, &cdsRefCTe, &cdsRefECF}) v->Close();
    // The form transaction rolls back whatever is still open.
    if (FSessao && FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
}

void TfrmCustomLanNotaFiscal::AfterConstruction() {
    TfrmCustomMDI::AfterConstruction();
    MontarSQLDados();
    // Amounts as Brazilians write them: 1.234,56.
    for (TDataSet* ds : std::initializer_list<TDataSet*>{&cdsDados, &cdsItens, &cdsPgtos, &cdsCPCR})
        for (const auto& f : ds->Fields())
            if (f->DataType() == ftBCD || f->DataType() == ftFMTBcd || f->DataType() == ftCurrency)
                f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    cdsItens.FieldByName(QStringLiteral("npreco")).SetDisplayFormat(QStringLiteral("###,###,##0.0000"));
    cdsItens.FieldByName(QStringLiteral("item_id")).SetDisplayFormat(QStringLiteral("000"));
    for (const char* c : {"ACODCLIENTE", "ACODFORNECEDOR"})
        cdsDados.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("000000"));
    for (const char* c : {"DVENDA", "DENTSAID"})
        cdsDados.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    if (GetTipo() == QStringLiteral("E")) edtCodParticipante->SetDataField(QStringLiteral("ACODFORNECEDOR"));
    if (Connection) {
        FTransportadoras = FSessao->NovaConsulta();
        FTransportadoras->GetSQL().SetText(QStringLiteral(
            "select acodfornecedor, arazaosocial from fornecedor where atipocadastro = 'T' and acodempresa = "
            ":acodempresa"));
        FTransportadoras->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        FTransportadoras->Open();
        DSTransportadora.SetDataSet(FTransportadoras->GetDataSet());
        FTiposNota = FSessao->NovaConsulta();
        FTiposNota->GetSQL().SetText(GetSQLTiposNota());
        FTiposNota->Open();
        DSTipos_Nota.SetDataSet(FTiposNota->GetDataSet());
        qryProdutosUnidades = FSessao->NovaConsulta();
        qryProdutosUnidades->GetSQL().SetText(
            QStringLiteral("select * from produtos_unidades pu where pu.acodproduto = :acodproduto"));
    }
    CarregarSetores();
    LigarEventos();
    LigarItensNota();
    LigarGradeItens();
    LigarReferencias();
    PageControl1->setCurrentWidget(tsGeral);
    AbrirDados();
    NovoLancamento();
    chkCalcAuto->setChecked(true);
}

void TfrmCustomLanNotaFiscal::FormActivate() {
    TfrmCustomMDI::FormActivate();
    if (FTransportadoras) FTransportadoras->Refresh();
}

void TfrmCustomLanNotaFiscal::MontarSQLDados() {
    QStringList l{QStringLiteral("select"),
                  QStringLiteral("  n.id nota_id, n.*, cast(null as integer) rma_id, p.numero, o.adescnatope desc_cfop, "
                                 "tn.atipo,"),
                  QStringLiteral("  tn.latlz_precocompra, tn.latlz_frete, tn.latlz_icms, tn.latlz_ipi, "
                                 "tn.lbaixa_estoque, v.anome nome_vendedor,"),
                  QStringLiteral("  c.anome nome_corretor, e.anome nome_entregador, t.arazaosocial nome_transportador,")};
    l << CasosModeloEStatus();
    l << QStringLiteral("  end desc_status, 0.00 vr_nf_xml") << QStringLiteral("from")
      << QStringLiteral("  notas n left join pedidos p on (n.pedido_id = p.id)")
      << QStringLiteral("  left join operacoes o on (n.cfop = o.acodnatope)")
      << QStringLiteral("  inner join tipos_nota tn on (n.tipo_nota_id = tn.id)")
      << QStringLiteral("  left join vendedores v on (n.acodvendedor = v.acodvendedor)")
      << QStringLiteral("  left join vendedores c on (n.acodcorretor = c.acodvendedor)")
      << QStringLiteral("  left join entregadores e on (n.acodentregador = e.acodentregador)")
      << QStringLiteral("  left join fornecedor t on (n.transportador_id = t.acodfornecedor)")
      << QStringLiteral("where") << MontarFiltroNota();
    FSQLDados = l.join(QStringLiteral("\r\n"));
}

QStringList TfrmCustomLanNotaFiscal::CasosModeloEStatus() {
    QStringList l{QStringLiteral("  case n.modelo")};
    for (int k = 0; k < TModelosDocFiscal::Count(); ++k)
        l << QStringLiteral("   when '%1' then '%2'").arg(TModelosDocFiscal::Codigo(k), TModelosDocFiscal::Descricao(k));
    l << QStringLiteral("  end desc_modelo,") << QStringLiteral("  case n.astatus");
    for (int k = 0; k < TStatusDocFiscal::Count(); ++k)
        l << QStringLiteral("   when '%1' then '%2' ").arg(TStatusDocFiscal::Codigo(k), TStatusDocFiscal::Descricao(k));
    return l;
}

QString TfrmCustomLanNotaFiscal::GetSQLTitulos() {
    return QStringLiteral("select cr.*, cr.venda_id nota_id, 0 dias from contasreceber cr where cr.venda_id = :nota_id");
}

QString TfrmCustomLanNotaFiscal::MontarFiltroNota() {
    return QStringLiteral("  (n.acodfornecedor = :participante) and (n.documento = :documento) and (n.modelo = :modelo) "
                          "and (n.serie = :serie) and (n.acodempresa = :acodempresa)");
}

void TfrmCustomLanNotaFiscal::AbrirDados() {
    if (!cdsDados.Active()) cdsDados.Open();
}

// ---------------------------------------------------------------------------------------------------------------
// Opening a stored note: the header search with the layer's parameters, then
// its items, payments, titles and references, copied into the screen's rows.
void TfrmCustomLanNotaFiscal::AbrirNotaDaConsulta(const QVariantMap& Parametros) {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(FSQLDados);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it)
        q->Params().ParamByName(it.key()).SetValue(*it);
    // A filter by the participant's number names a note of the current
    // company: another company may have recorded one of the same number.
    if (TParam* empresa = q->Params().FindParam(QStringLiteral("acodempresa")))
        empresa->SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->IsEmpty()) return;
    const QVariant notaId = q->GetFieldValue(QStringLiteral("nota_id"));
    ++FCarregando;
    auto fim = qScopeGuard([this] { --FCarregando; });
    CarregarCabecalho(*q->GetDataSet());
    const struct {
        const char* Sql;
        TClientDataSet* Destino;
        IConnectionSession* Sessao;
    } detalhes[] = {
        {"select ni.*, p.areferencia, p.acodbarras, p.aunidade, p.tipoproduto, p.niss, 0.00 ncalcsubtotal, 0.00 "
         "vrliquido, op.adescnatope desc_cfop, p.class_fiscal cod_ncm, 0.00 nperc_comiss_classe, \r\n case "
         "ni.astatus when 'E' then 'Emitida' when 'C' then 'Cancelada' end desc_status, p.acodbarras gtin14, "
         "p.nestoqatual, p.asituacaotrib cst_cad_prod\r\nfrom notas_items ni inner join notas n on (n.id = "
         "ni.nota_id)\r\n inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = "
         "n.acodempresa)\r\n left join operacoes op on (ni.cfop = op.acodnatope)\r\nwhere ni.nota_id = "
         ":nota_id\r\norder by ni.item_id",
         &cdsItens, FSessao.get()},
        {"select np.* from notas_pgtos np where np.nota_id = :nota_id", &cdsPgtos, FSessao.get()},
        {nullptr, &cdsCPCR, FSessao.get()},
        {"select nr.* from notas_ref nr where nr.nota_id = :nota_id", &cdsNotasRef, Connection->GetSessao().get()}};
    for (const auto& d : detalhes) {
        IConsultaPtr det = d.Sessao->NovaConsulta();
        det->GetSQL().SetText(d.Sql ? QString::fromUtf8(d.Sql) : GetSQLTitulos());
        det->Params().ParamByName(QStringLiteral("nota_id")).SetValue(notaId);
        det->Open();
        CarregarLinhas(*det->GetDataSet(), *d.Destino);
    }
    // The stored subtotal is what the item was written with.
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("ncalcsubtotal")).SetValue(cdsItens.FieldByName(QStringLiteral("nsubtotal")).Value());
        cdsItens.Post();
    }
    cdsItens.First();
    for (cdsNotasRef.First(); !cdsNotasRef.Eof(); cdsNotasRef.Next())
        ProximoRefId = std::max(ProximoRefId, cdsNotasRef.FieldByName(QStringLiteral("REF_ID")).AsInteger() + 1);
    cdsDados.Post();
    edtNumNota->setText(cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
    edtSerie->setText(cdsDados.FieldByName(QStringLiteral("SERIE")).AsString());
    ColorirStatus();
}

// ---------------------------------------------------------------------------------------------------------------
// A new note.
void TfrmCustomLanNotaFiscal::NovoLancamento() {
    edtNumNota->setText(QStringLiteral("0"));
    edtSerie->setText(GetSerie());
    cdsItens.Cancel();
    cdsDados.Cancel();
    cdsDados.MergeChangeLog();
    cdsDados.EmptyDataSet();
    cdsDados.Append();
}

void TfrmCustomLanNotaFiscal::cdsDadosNewRecord() {
    // The header's apportioned fields take their zeros without apportioning.
    const bool calculando = FItensNota->CalculandoTotais();
    FItensNota->SetCalculandoTotais(true);
    CalculandoTotais = true;
    auto fim = qScopeGuard([this, calculando] {
        FItensNota->SetCalculandoTotais(calculando);
        CalculandoTotais = calculando;
    });
    NotaCalculada = false;
    FItensNota->SetNotaCalculada(false);
    UFParticipante = UFEmpresa();
    auto definir = [this](const char* Campo, const QVariant& Valor) {
        cdsDados.FieldByName(QLatin1String(Campo)).SetValue(Valor);
    };
    definir("especie", GetEspecie());
    definir("astatus", GetStatusInicial());
    definir("ag_marc_preco", QStringLiteral("F"));
    definir("modelo", GetModelo());
    definir("tipo", GetTipo());
    definir("serie", GetSerie());
    definir("sestacao", GetLocalConfig().GetIdEstacao());
    if (UsuarioLogado) definir("acodusuario", UsuarioLogado->GetCodigo());
    cdsDados.FieldByName(QStringLiteral("dvenda")).SetAsDateTime(Now());
    cdsDados.FieldByName(QStringLiteral("dentsaid")).SetAsDateTime(Now());
    definir("is_venda", QStringLiteral("F"));
    for (const char* c : CamposZerados) definir(c, 0);
    definir("fin_nfe", QStringLiteral("1"));
    definir("ambiente", GetAmbiente());
    definir("can_cancel", QStringLiteral("T"));
    definir("limpresso", QStringLiteral("F"));
    definir("acodempresa", CodigoEmpresaAtual());
    definir("setor_id", 1);
    definir("frete", QStringLiteral("9"));
    // The row the note-type list stands on: its first when nothing was chosen.
    if (FTiposNota && !FTiposNota->IsEmpty()) definir("tipo_nota_id", FTiposNota->GetFieldValue(QStringLiteral("id")));
    definir("tipofatura", QStringLiteral("1"));
    definir("volumes", 0);
    definir("is_nf_servico", QStringLiteral("F"));
    definir("tipopreconfentrada", QStringLiteral("F"));
    for (const char* c : CamposZeradosFim) definir(c, 0);
}

void TfrmCustomLanNotaFiscal::CalcularValorMercadorias() {
    cdsDados.FieldByName(QStringLiteral("NVALORMERC"))
        .SetValue(QVariant::fromValue(cdsDados.FieldByName(QStringLiteral("NTOTAL")).AsCurrency() -
                                      cdsDados.FieldByName(QStringLiteral("NTOTDESCIT")).AsCurrency()));
}

bool TfrmCustomLanNotaFiscal::PermiteIncluirServicos() { return Config && Config->GetIncluirServicosEmiNF(); }

QString TfrmCustomLanNotaFiscal::GetSerie() { return edtSerie ? edtSerie->text() : QString(); }

QString TfrmCustomLanNotaFiscal::GetNumero() { return edtNumNota ? edtNumNota->text() : QString(); }

QString TfrmCustomLanNotaFiscal::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NOTAS FISCAIS");
}

QString TfrmCustomLanNotaFiscal::GetCFOPPadrao(bool Contribuinte, int, const QString& UF) {
    const QString dentro = Config ? Config->GetCFOVendaDentroEstado() : QString();
    if (UF == UFEmpresa()) return dentro.isEmpty() ? QStringLiteral("5102") : dentro;
    const QString fora = Config ? Config->GetCFOVendaForaEstado() : QString();
    if (!fora.isEmpty()) return fora;
    return Contribuinte ? QStringLiteral("6102") : QStringLiteral("6108");
}

bool TfrmCustomLanNotaFiscal::CalculoAutomatico() const { return chkCalcAuto->isChecked(); }

void TfrmCustomLanNotaFiscal::DefinirCalculoAutomatico(bool Valor) { chkCalcAuto->setChecked(Valor); }

void TfrmCustomLanNotaFiscal::CarregarSetores() {
    if (!Connection) return;
    FSetores = FSessao->NovaConsulta();
    FSetores->GetSQL().SetText(QStringLiteral(
        "select id, nome from setores_emp where acodempresa = :acodempresa and id not in (2, 3) and id < :id order "
        "by id"));
    FSetores->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FSetores->Params().ParamByName(QStringLiteral("id")).SetAsInteger(1000);
    FSetores->Open();
    DSSetores.SetDataSet(FSetores->GetDataSet());
}

// ---------------------------------------------------------------------------------------------------------------
// Header reactions.
void TfrmCustomLanNotaFiscal::LigarEventos() {
    cdsDados.OnNewRecord = [this](TDataSet&) { cdsDadosNewRecord(); };
    cdsDados.OnCalcFields = [this](TDataSet&) { CalcularValorMercadorias(); };
    for (const char* nome : CamposNaoNegativos) {
        TField& f = cdsDados.FieldByName(QLatin1String(nome));
        // A stored note or a recovery file is taken as it was written.
        f.OnValidate = [this](TField& Campo) {
            if (Carregando()) return;
            const QString rotulo = Campo.DisplayLabel();
            if (Campo.IsNull()) throw uAppCore::EValidationError(QStringLiteral("Campo requerido: (%1)").arg(rotulo));
            if (Campo.AsFloat() < 0)
                throw uAppCore::EValidationError(
                    QString::fromUtf8("Não são permitidos números negativos neste campo: (%1)").arg(rotulo));
        };
    }
    for (const char* nome : {"ACODCLIENTE", "ACODFORNECEDOR", "TRANSPORTADOR_ID", "ACODVENDEDOR", "ACODENTREGADOR",
                             "ACODCORRETOR", "CFOP", "TIPO_NOTA_ID"})
        cdsDados.FieldByName(QLatin1String(nome)).OnChange = [this](TField& Campo) { CampoCabecalhoAlterado(Campo); };
    TField& cfop = cdsDados.FieldByName(QStringLiteral("CFOP"));
    cfop.OnValidate = [this](TField& Campo) {
        if (Carregando() || SemConteudo(Campo.Value())) return;
        ConferirCFOPTipoNota(Campo.AsString(), cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value(), QString());
    };
    cdsDados.FieldByName(QStringLiteral("CHAVE_ACESSO")).OnValidate = [this](TField& Campo) {
        if (!Carregando()) ValidarChaveAcesso(Campo.AsString());
    };
    DSDados.OnDataChange = [this](QObject*, TField* Campo) {
        if (Carregando()) return;
        DoDadosAlterados(Campo);
    };
    Ligar(edtCodParticipante, &TDBEdit::editingFinished, this, [this] {
        if (!edtCodParticipante->text().trimmed().isEmpty() && !SemConteudo(GetCodParticipante())) RecuperarLancamento();
    });
}

void TfrmCustomLanNotaFiscal::CampoCabecalhoAlterado(TField& Campo) {
    if (Carregando()) return;
    const QString nome = Campo.FieldName().toUpper();
    if (nome == QStringLiteral("ACODCLIENTE") || nome == QStringLiteral("ACODFORNECEDOR"))
        CarregarParticipante(Campo);
    else if (nome == QStringLiteral("TRANSPORTADOR_ID"))
        CarregarTransportador();
    else if (nome == QStringLiteral("ACODVENDEDOR"))
        AtualizarNomePessoa("ACODVENDEDOR", "NOME_VENDEDOR", "vendedores", "acodvendedor");
    else if (nome == QStringLiteral("ACODCORRETOR"))
        AtualizarNomePessoa("ACODCORRETOR", "NOME_CORRETOR", "vendedores", "acodvendedor");
    else if (nome == QStringLiteral("ACODENTREGADOR"))
        AtualizarNomePessoa("ACODENTREGADOR", "NOME_ENTREGADOR", "entregadores", "acodentregador");
    else if (nome == QStringLiteral("CFOP"))
        CFOPAlterado();
    else if (nome == QStringLiteral("TIPO_NOTA_ID"))
        TipoNotaAlterado();
}

void TfrmCustomLanNotaFiscal::AtualizarNomePessoa(const char* Codigo, const char* Nome, const char* Tabela,
                                                  const char* Chave) {
    TField& codigo = cdsDados.FieldByName(QLatin1String(Codigo));
    TField& nome = cdsDados.FieldByName(QLatin1String(Nome));
    if (codigo.IsNull()) {
        nome.Clear();
        return;
    }
    if (!Connection) return;
    // Table and key are fixed names of this unit; the code is bound.
    IConsultaPtr q = ConsultaLan(
        QStringLiteral("select anome from %1 where %2 = :codigo").arg(QLatin1String(Tabela), QLatin1String(Chave)));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(codigo.Value());
    q->Open();
    // A code that is not registered leaves the name as it was.
    if (!q->IsEmpty()) nome.SetValue(q->GetFieldValue(QStringLiteral("anome")));
}

void TfrmCustomLanNotaFiscal::CarregarParticipante(TField& Campo) {
    if (FNoParticipante) return;
    FNoParticipante = true;
    auto fim = qScopeGuard([this] { FNoParticipante = false; });
    auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    if (Campo.IsNull()) {
        UFParticipante = UFEmpresa();
        TipoICMS = 1;
        for (const char* c : CamposParticipante) h(c).Clear();
        SincronizarContexto();
        return;
    }
    const bool cliente = Campo.FieldName().compare(QStringLiteral("ACODCLIENTE"), Qt::CaseInsensitive) == 0;
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(
        cliente ? QStringLiteral("select anome, aendereco, nnumero, abairro, acidade, auf, acep, afone, acgc, acgf, acpf, "
                                 "atipo, inscr_suframa, sempre_destaca_imposto, cod_municipio, vendedor_id from cliente "
                                 "where acodcliente = :codigo and acodempresa = :acodempresa")
                : QStringLiteral("select arazaosocial anome, aendereco, nnumero, abairro, acidade, auf, acep, afone, "
                                 "acgc, acgf, acpf, atipo, cod_municipio from fornecedor where acodfornecedor = :codigo "
                                 "and acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(Campo.Value());
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) {
        MessageBox(QString::fromUtf8("Destinatário/Rementente não cadastrado!"),
                   QString::fromUtf8("Destinatário/Rementente"), MB_OK | MB_ICONWARNING);
        Campo.Clear();
        return;
    }
    auto c = [&](const char* Nome) { return q->GetFieldValue(QLatin1String(Nome)); };
    if (cliente) {
        SempreDestacaImposto = c("sempre_destaca_imposto").toString() == QStringLiteral("T");
        UFParticipante = c("auf").toString().trimmed();
        ParticipanteSuframa = false;
        if (UFParticipante != UFEmpresa()) {
            TipoICMS = 3;
            AliquotaInterestadual = TRegioes::ObterICMSVenda(UFEmpresa());
            if (!SemConteudo(c("acgf"))) {
                ParticipanteSuframa = !SemConteudo(c("inscr_suframa"));
                AliquotaInterestadual = TRegioes::ObterICMSVenda(UFParticipante);
            }
        } else {
            TipoICMS = 1;
            AliquotaInterestadual = TRegioes::ObterICMSVenda(UFEmpresa());
        }
    }
    h("ANOMECLIENTE").SetValue(c("anome"));
    h("AENDERECO").SetValue(c("aendereco"));
    h("NNUMERO").SetValue(c("nnumero").isNull() ? QVariant(0) : c("nnumero"));
    for (const char* n : {"ABAIRRO", "ACIDADE", "COD_MUNICIPIO", "AUF", "ACEP", "AFONE"})
        h(n).SetValue(c(QByteArray(n).toLower().constData()));
    if (cliente && !c("vendedor_id").isNull()) h("ACODVENDEDOR").SetValue(c("vendedor_id"));
    if (c("atipo").toString() != QStringLiteral("J")) {
        h("ACGC").SetEditMask(QStringLiteral("###.###.###-##;0; "));
        h("ACGC").SetValue(c("acpf"));
        h("ACGF").Clear();
    } else {
        h("ACGC").SetEditMask(QStringLiteral("##.###.###/####-##;0; "));
        h("ACGC").SetValue(SemConteudo(c("acgc")) ? c("acpf") : c("acgc"));
        h("ACGF").SetValue(c("acgf"));
    }
    SincronizarContexto();
}

void TfrmCustomLanNotaFiscal::CarregarTransportador() {
    if (FNoTransportador) return;
    FNoTransportador = true;
    auto fim = qScopeGuard([this] { FNoTransportador = false; });
    TField& codigo = cdsDados.FieldByName(QStringLiteral("TRANSPORTADOR_ID"));
    TField& nome = cdsDados.FieldByName(QStringLiteral("NOME_TRANSPORTADOR"));
    if (codigo.IsNull()) {
        nome.Clear();
        return;
    }
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select arazaosocial from fornecedor where acodfornecedor = :codigo and acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(codigo.Value());
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) {
        MessageBox(QString::fromUtf8("Transportador não cadastrado!"), QStringLiteral("Transportador"),
                   MB_OK | MB_ICONWARNING);
        codigo.Clear();
        return;
    }
    nome.SetValue(q->GetFieldValue(QStringLiteral("arazaosocial")));
}

void TfrmCustomLanNotaFiscal::CFOPAlterado() {
    TField& cfop = cdsDados.FieldByName(QStringLiteral("CFOP"));
    TField& desc = cdsDados.FieldByName(QStringLiteral("DESC_CFOP"));
    if (SemConteudo(cfop.Value())) {
        desc.Clear();
        return;
    }
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select adescnatope, nicmsvenda from operacoes where replace(acodnatope, '.', '') = :cfop"));
    q->Params().ParamByName(QStringLiteral("cfop")).SetAsString(cfop.AsString());
    q->Open();
    desc.SetValue(q->IsEmpty() ? QVariant() : q->GetFieldValue(QStringLiteral("adescnatope")));
    if (cdsItens.IsEmpty() || GravandoNota || FAplicandoCFOP) return;
    if (MessageBox(QStringLiteral("Deseja atualizar os items da nota com o CFOP informado?"),
                   QStringLiteral("Atualizar CFOP"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const TBookmark marca = cdsItens.GetBookmark();
    cdsItens.DisableControls();
    FAplicandoCFOP = true;
    auto fim = qScopeGuard([&] {
        FAplicandoCFOP = false;
        if (cdsItens.BookmarkValid(marca)) cdsItens.GotoBookmark(marca);
        cdsItens.EnableControls();
    });
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("cfop")).SetAsString(cfop.AsString());
        cdsItens.Post();
    }
}

void TfrmCustomLanNotaFiscal::TipoNotaAlterado() {
    TField& tipo = cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID"));
    if (tipo.IsNull()) {
        cdsDados.FieldByName(QStringLiteral("ATIPO")).Clear();
        return;
    }
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select * from tipos_nota where id = :tipo_nota_id"));
    q->Params().ParamByName(QStringLiteral("tipo_nota_id")).SetValue(tipo.Value());
    q->Open();
    for (const char* c : {"ATIPO", "LBAIXA_ESTOQUE", "LATLZ_PRECOCOMPRA"})
        cdsDados.FieldByName(QLatin1String(c)).SetValue(q->IsEmpty() ? QVariant() : q->GetFieldValue(QLatin1String(c)));
}

void TfrmCustomLanNotaFiscal::SugerirCFOPItem(const QString& CST) {
    SincronizarContexto();
    FItensNota->SugerirCFOPItem(CST);
}

// ---------------------------------------------------------------------------------------------------------------
// Items.
void TfrmCustomLanNotaFiscal::ItemPostadoOuExcluido() {
    if (Carregando() || GravandoNota) return;
    GravarArquivoRecuperacao();
}

void TfrmCustomLanNotaFiscal::DoItensAlterados() {}

// ---------------------------------------------------------------------------------------------------------------
// Recovery file.
QString TfrmCustomLanNotaFiscal::GetArquivoRecuperacao() {
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recuperacao");
    QString classe = QLatin1String(metaObject()->className());
    classe.remove(QStringLiteral("Tfrm"));
    // The participant's code as its field holds it: the box's text may still
    // be what is being typed, or its display with leading zeros. Digits only,
    // so the name never leaves the folder.
    QString participante = GetCodParticipante().toString().trimmed();
    participante.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return pasta + u'/' + classe + u'.' + participante + QStringLiteral(".xml");
}

void TfrmCustomLanNotaFiscal::GravarArquivoRecuperacao() {
    if (SemConteudo(GetCodParticipante())) return;
    const QString arquivo = GetArquivoRecuperacao();
    const QString pasta = QFileInfo(arquivo).absolutePath();
    if (!QDir().mkpath(pasta)) throw Exception(QString::fromUtf8("Não foi possível criar a pasta %1").arg(pasta));
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The number and series boxes are not bound: their texts go with the header.
    EditarCabecalhoOuItem(cdsDados);
    cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).SetValue(GetNumero().toLongLong());
    cdsDados.FieldByName(QStringLiteral("SERIE")).SetAsString(GetSerie());
    cdsDados.SaveToFile(arquivo);
    // Saving posts the header; the note stays in edit while it is typed.
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
}

void TfrmCustomLanNotaFiscal::RecuperarLancamento() {
    const QString arquivo = GetArquivoRecuperacao();
    if (!QFile::exists(arquivo)) return;
    if (MessageBox(QString::fromUtf8("Foi detectado um lançamento documento em andamento, deseja recuperá-lo?"),
                   QString::fromUtf8("Recuperar lançamento"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        CarregarArquivoRecuperacao(arquivo);
        return;
    }
    if (MessageBox(QString::fromUtf8("Atenção, o arquivo de recuperação do último lançamento será excluido "
                                     "permanentemente, confirma?"),
                   QString::fromUtf8("Recuperar lançamento"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        ExcluirArquivoRecuperacao();
}

void TfrmCustomLanNotaFiscal::CarregarCabecalho(TDataSet& Origem) {
    cdsItens.Cancel();
    cdsDados.Cancel();
    cdsDados.EmptyDataSet();
    cdsDados.Append();
    CopiarCampos(Origem, cdsDados);
}

void TfrmCustomLanNotaFiscal::CarregarLinhas(TDataSet& Origem, TClientDataSet& Destino) {
    for (Origem.First(); !Origem.Eof(); Origem.Next()) {
        Destino.Append();
        CopiarCampos(Origem, Destino);
        Destino.Post();
    }
    Destino.First();
}

void TfrmCustomLanNotaFiscal::CarregarArquivoRecuperacao(const QString& Arquivo) {
    // Read whole first: a file that cannot be read changes nothing. The rows
    // are copied into the form's own datasets, whose fields carry the form's
    // reactions.
    TClientDataSet copia;
    try {
        copia.LoadFromFile(Arquivo);
    } catch (const std::exception&) {
        throw Exception(QString::fromUtf8("O arquivo de recuperação (%1) não pôde ser lido por inteiro e não foi "
                                          "carregado.")
                            .arg(Arquivo));
    }
    copia.Last();
    if (copia.IsEmpty()) return;
    {
        ++FCarregando;
        auto fim = qScopeGuard([this] { --FCarregando; });
        CarregarCabecalho(copia);
        using namespace DadosNota;
        CarregarLinhas(copia.NestedDataSet(CampoItens()), cdsItens);
        CarregarLinhas(copia.NestedDataSet(CampoPgtos()), cdsPgtos);
        CarregarLinhas(copia.NestedDataSet(DadosLancamento::CampoTitulos()), cdsCPCR);
        CarregarLinhas(copia.NestedDataSet(CampoNotasRef()), cdsNotasRef);
        for (cdsNotasRef.First(); !cdsNotasRef.Eof(); cdsNotasRef.Next())
            ProximoRefId = std::max(ProximoRefId, cdsNotasRef.FieldByName(QStringLiteral("REF_ID")).AsInteger() + 1);
        edtNumNota->setText(cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
        edtSerie->setText(cdsDados.FieldByName(QStringLiteral("SERIE")).AsString());
        // The participant's state as its code would have set it.
        UFParticipante = cdsDados.FieldByName(QStringLiteral("AUF")).AsString().trimmed().isEmpty()
                             ? UFEmpresa()
                             : (GetTipo() == QStringLiteral("S") ? cdsDados.FieldByName(QStringLiteral("AUF")).AsString()
                                                                  : UFEmpresa());
    }
    // Every item once through a cursor of its own, then the totals.
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
    }
    CalcularTotais();
}

void TfrmCustomLanNotaFiscal::ExcluirArquivoRecuperacao() {
    const QString arquivo = GetArquivoRecuperacao();
    if (QFile::exists(arquivo)) QFile::remove(arquivo);
}

// ---------------------------------------------------------------------------------------------------------------
// Searches.
void TfrmCustomLanNotaFiscal::PesquisarCFOP() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(dados)) return;
    EditarCabecalhoOuItem(cdsDados);
    cdsDados.FieldByName(QStringLiteral("cfop")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCustomLanNotaFiscal::PesquisarTransportador() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("%1=True;").arg(QStringLiteral("ExibirTransportadores")),
                                                 false))
        return;
    EditarCabecalhoOuItem(cdsDados);
    cdsDados.FieldByName(QStringLiteral("transportador_id")).SetValue(dados->GetVariant(QStringLiteral("codigo")));
}

// ---------------------------------------------------------------------------------------------------------------
// Actions and keys.
void TfrmCustomLanNotaFiscal::CriarAcoes() {
    auto acao = [this](const char* Nome, const QString& Legenda, std::function<void()> Executar) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Legenda);
        a->OnExecute = [Executar = std::move(Executar)](TAction&) { Executar(); };
        return a;
    };
    auto editando = [this] { return cdsDados.State() == dsEdit || cdsDados.State() == dsInsert; };
    auto comNota = [this](TAction& A) { A.SetEnabled(cdsDados.Active() && !cdsDados.IsEmpty()); };
    actIncluir = acao("actIncluir", QStringLiteral("&Incluir"), [this] { NovoLancamento(); });
    actIncluir->OnUpdate = [editando](TAction& A) { A.SetEnabled(!editando()); };
    actGravar = acao("actGravar", QStringLiteral("&Gravar"), [this] { actGravarExecute(); });
    actGravar->OnUpdate = [editando](TAction& A) { A.SetEnabled(editando()); };
    actDataSetCancel = acao("actDataSetCancel", QStringLiteral("&Cancelar"), [this] {
        if (MessageBox(QString::fromUtf8("Deseja realmente cancelar as alterações?"),
                       QString::fromUtf8("Cancelar Alterações"), MB_YESNO | MB_ICONWARNING) != IDYES)
            return;
        Parcelas.clear();
        cdsItens.Cancel();
        cdsDados.Cancel();
        cdsDados.CancelUpdates();
        NovoLancamento();
        ColorirStatus();
    });
    actDataSetCancel->OnUpdate = [editando](TAction& A) { A.SetEnabled(editando()); };
    actFechar = acao("actFechar", QStringLiteral("Fechar"), [this] { Close(); });
    actTabGeralShow = acao("actTabGeralShow", {}, [this] { PageControl1->setCurrentWidget(tsGeral); });
    actTabGeralShow->SetShortCut(QKeySequence(Qt::Key_F7));
    actTabItensShow = acao("actTabItensShow", {}, [this] { PageControl1->setCurrentWidget(tsItens); });
    actTabItensShow->SetShortCut(QKeySequence(Qt::Key_F8));
    actAbrirCadProdutos = acao("actAbrirCadProdutos", QStringLiteral("Abrir cadastro do produto"), [this] {
        const QString produto = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed();
        if (produto.isEmpty()) return;
        ExigirAcessoLan("PRODUTOS");
        TfrmCadProdutos::Exibir(produto);
    });
    actAbrirCadProdutos->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    actAbrirCadNCM = acao("actAbrirCadNCM", QStringLiteral("Abrir Cadastro de NCM"), [this] {
        ExigirAcessoLan("TABELA_NCM");
        TfrmCadNCM::Exibir(cdsItens.FieldByName(QStringLiteral("cod_ncm")).AsString());
    });
    actAbrirCadNCM->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    actAuditoria = acao("actAuditoria", QStringLiteral("Auditoria do estoque"), [this] {
        if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("RAUDITORIA")))
            throw ESecurityError(QStringLiteral("Acesso negado"));
        TqrAuditoria::ImprimirDesdeImplantacao(cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString(),
                                               CodigoEmpresaAtual());
    });
    actAuditoria->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    actEstatisticasProduto = acao("actEstatisticasProduto", QString::fromUtf8("Estatísticas do Produto"), [this] {
        TfrmDlgEstatisticaProduto::Exibir(cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString());
    });
    actEstatisticasProduto->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    for (TAction* a : {actAbrirCadProdutos, actAbrirCadNCM, actAuditoria, actEstatisticasProduto}) a->OnUpdate = comNota;
    actSetFocusPedidos = acao("actSetFocusPedidos", {}, [] {});
    actSetFocusPedidos->SetShortCut(QKeySequence(Qt::ALT | Qt::Key_P));
    actAbrirCPCR = acao("actAbrirCPCR", {}, [] {});
    CriarAcoesCancelamento();
}

void TfrmCustomLanNotaFiscal::FormKeyDown(Word& Key, TShiftState Shift) {
    if (!dbgItens || !dbgItens->hasFocus()) TfrmCustomMDI::FormKeyDown(Key, Shift);
    if (Shift != TShiftState()) return;
    if (Key == VK_F12) {
        chkCalcAuto->setChecked(!chkCalcAuto->isChecked());
        Key = 0;
        return;
    }
    if (Key != VK_F3) return;
    QWidget* foco = focusWidget();
    if (!foco) return;
    auto coluna = [](TDBGrid* G) {
        TColumn* c = G ? G->SelectedField() : nullptr;
        return c ? c->FieldName().toLower() : QString();
    };
    if (foco == edtCFOP) {
        PesquisarCFOP();
    } else if (foco == edtCodParticipante) {
        PesquisarParticipante();
    } else if (foco == edtTransportador) {
        PesquisarTransportador();
    } else if (foco == memObservacao) {
        SelecionarTextoPadrao();
    } else if (PesquisarReferencia(foco)) {
    } else if (foco == dbgItens) {
        const QString c = coluna(dbgItens);
        if (c == QStringLiteral("descr_servico") || c == QStringLiteral("acodproduto") ||
            c == QStringLiteral("areferencia") || c == QStringLiteral("acodbarras")) {
            ExigirConsultaLan("PRODUTOS");
            PesquisarProduto();
        } else if (c == QStringLiteral("cfop")) {
            ExigirConsultaLan("CFOS");
            PesquisarCFOPItem();
        } else if (c == QStringLiteral("cod_ncm")) {
            ExigirConsultaLan("TABELA_NCM");
            PesquisarNCM();
        } else if (c == QStringLiteral("cst")) {
            PesquisarCST();
        } else if (c == QStringLiteral("cst_pis")) {
            PesquisarCSTPIS();
        } else if (c == QStringLiteral("aunidade")) {
            PesquisarUnidade();
        } else if (c == QStringLiteral("cst_cofins")) {
            PesquisarCSTCOFINS();
        } else {
            return;
        }
    } else {
        return;
    }
    Key = 0;
}

void TfrmCustomLanNotaFiscal::FormKeyPress(QChar& Key) {
    TfrmCustomMDI::FormKeyPress(Key);
    QWidget* foco = focusWidget();
    if (foco && foco == dbgItens) {
        TColumn* c = dbgItens->SelectedField();
        if (c) {
            const QChar filtrada = FItensNota->FiltrarTeclaItem(c->FieldName(), Key);
            if (filtrada.isNull() && !Key.isNull()) QApplication::beep();
            Key = filtrada;
        }
        return;
    }
    // The CFOP and the access key take digits and control characters only.
    if (foco && (foco == edtCFOP || foco == edtChaveAcesso) && !Key.isDigit() && Key.unicode() >= 32) {
        QApplication::beep();
        Key = QChar();
    }
}

void TfrmCustomLanNotaFiscal::SelecionarTextoPadrao() {
    QString texto = cdsDados.FieldByName(QStringLiteral("aobservacao")).AsString();
    if (!TfrmDlgSelecionaDesc_Padrao::AcrescentarTextos(QStringLiteral("NF"), texto)) return;
    EditarCabecalhoOuItem(cdsDados);
    cdsDados.FieldByName(QStringLiteral("aobservacao")).SetAsString(texto);
}

void TfrmCustomLanNotaFiscal::Destacar(QWidget* Controle) {
    if (!Controle) return;
    PageControl1->setCurrentWidget(tsGeral);
    QPalette paleta = Controle->palette();
    paleta.setColor(QPalette::Base, QColor(255, 60, 60));
    Controle->setPalette(paleta);
}

void TfrmCustomLanNotaFiscal::CompletarDigitos(QLineEdit* Campo, bool Numero) {
    if (!Campo || !cdsDados.Active() || cdsDados.FieldByName(QStringLiteral("especie")).AsString() == u"R") return;
    const QString modelo = cdsDados.FieldByName(QStringLiteral("modelo")).AsString();
    const bool eletronica = modelo == u"55" || modelo == u"1B";
    // A paper note's series is one character, not necessarily a digit.
    if (!Numero && !eletronica) return;
    const int digitos = std::min(Numero ? (eletronica ? 9 : 6) : 3, Campo->maxLength());
    const QString texto = Campo->text().trimmed();
    bool numerico = false;
    const qlonglong valor = texto.toLongLong(&numerico);
    if (!numerico || valor == 0 || texto.size() >= digitos) return;
    Campo->setText(texto.rightJustified(digitos, u'0'));
}

void TfrmCustomLanNotaFiscal::Status(const QString& Texto) {
    if (FStatus) FStatus->SetMensagem(Texto);
}
