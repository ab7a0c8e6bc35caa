#include "dmDocumentosFiscais.h"

#include "uAssinaturaNotas.h"
#include "uCondicoesNotas.h"

#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreValores.h>
#include <uSQLNegocio.h>
#include <uVarConst.h>

#include <DateUtils.h>
#include <Dinheiro.h>
#include <IBDatabase.h>
#include <Variants.h>

#include <QScopedValueRollback>

namespace dmDocumentosFiscais_impl {

// A new header starts with these at zero; vr_servicos, the suframa
// discount, the weights, the IS/IBS/CBS columns and the read-only totals
// keep no default.
constexpr const char* ZeradosNaInclusao[] = {
    "ntotal",          "nvalordesc",         "ntotdescit",       "valor_frete",         "valor_seguro",
    "outras_despesas", "valor_contabil",     "nvalorcomissao",   "nvalorcomissao_corretor",
    "npercicmsfrete",  "base_icms_normal",   "vr_icms_normal",   "base_calc_2",         "vr_icms_2",
    "base_calc_3",     "vr_icms_3",          "base_icms_subst",  "vr_icms_subst",       "base_isentas",
    "base_outras",     "base_nao_trib_icms", "base_reducao",     "base_antecipado",     "icms_antecipado",
    "icms_retido",     "base_ipi",           "valor_ipi",        "vr_isentas_ipi",      "vr_outras_ipi",
    "vr_ipi_devolucao", "base_iss",          "vr_iss",           "vr_base_pis",         "vr_base_cofins",
    "vr_base_fcp",     "vr_fcp",             "vr_base_fcp_st",   "vr_fcp_st",           "vr_base_fcp_st_ret",
    "vr_fcp_st_ret",   "vr_tot_imp",         "vr_tot_imp_fed",   "vr_tot_imp_est",      "vr_tot_imp_mun"};

constexpr const char* FalsosNaInclusao[] = {"limpresso",    "is_venda",           "is_nf_servico", "tipopreconfentrada",
                                            "emitida",      "lromaneio_impresso", "totalizado"};

// Written on update but never used to find the row: the status changes
// through SEFAZ answers and the digest follows every write.
constexpr const char* ForaDaBusca[] = {"astatus", "md5"};

const QString StatusEmitidas = QStringLiteral("('E','T','C','M')");

// The whole days of an issue date.
QVariantMap DiasDe(TDateTime Inicio, TDateTime Fim) {
    return {{QStringLiteral("dt_ini"), QVariant::fromValue(DateOf(Inicio))},
            {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(Fim))}};
}

}  // namespace dmDocumentosFiscais_impl

TDocumentosFiscais::TDocumentosFiscais(QObject* Owner, TDBContext Ctx)
    : TDocumentosFiscais(Owner, Ctx, TFilhosFechados{}) {
    AbrirFilhosVazios();
}

TDocumentosFiscais::TDocumentosFiscais(QObject* Owner, TDBContext Ctx, TFilhosFechados) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select n.* from notas n"));
    qryDados.Campos = QStringLiteral("n.*");
    qryDados.Tabelas = QStringLiteral("notas n");
    qryDados.AfterOpen = [this](TDataSet& D) {
        qryDadosAfterOpen(D);
        SeguirDocumento();
    };
    qryDados.AfterClose = [this](TDataSet&) { SeguirDocumento(); };
    qryDados.AfterScroll = [this](TDataSet&) { SeguirDocumento(); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };

    FItems = std::make_unique<TNotas_Items>(nullptr, this->Ctx);
    FPgtos = std::make_unique<TNotas_Pgtos>(nullptr, this->Ctx);
    FCheques = std::make_unique<TNotas_Cheques>(nullptr, this->Ctx);
    FRef = std::make_unique<TNotas_Ref>(nullptr, this->Ctx);
    FPgtos->GetDataSet().OnNewRecord = [this](TDataSet& D) { pgtosNewRecord(D); };
}

TDocumentosFiscais::~TDocumentosFiscais() {
    // The handlers reach into the children, which go first.
    qryDados.AfterOpen = nullptr;
    qryDados.AfterClose = nullptr;
    qryDados.AfterScroll = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.Close();
    qryDados.OnUpdateRecord = nullptr;
    FPgtos->GetDataSet().OnNewRecord = nullptr;
    FCheques.reset();
    FPgtos.reset();
    FItems.reset();
    FRef.reset();
}

bool TDocumentosFiscais::FindByKey(const QVariant& Key) {
    return FindByIDOrdenandoItens(Key, QString());
}

bool TDocumentosFiscais::FindAll(const QString&, int) {
    return AbrirComCondicoes({QStringLiteral("n.acodempresa = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TDocumentosFiscais::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("notas"), QStringLiteral("id"), Key);
}

bool TDocumentosFiscais::FindByIDSimples(int ID) {
    return AbrirComCondicoes({QStringLiteral("id = :id")}, {{QStringLiteral("id"), ID}});
}

bool TDocumentosFiscais::FindByIDOrdenandoItens(const QVariant& ID, const QString& Ordem) {
    return AbrirDocumento(ID, Ordem, false);
}

bool TDocumentosFiscais::FindByKeyIncluindoTroco(const QVariant& Key) {
    return AbrirDocumento(Key, QString(), true);
}

bool TDocumentosFiscais::FindByKeyIncluindoTroco(const QVariant& Key, const QString& ColunasDosItens) {
    return AbrirDocumento(Key, QString(), true, ColunasDosItens);
}

bool TDocumentosFiscais::AbrirDocumento(const QVariant& ID, const QString& Ordem, bool IncluirTroco,
                                        const QString& ColunasDosItens) {
    const bool achou =
        ID.isNull() ? AbrirSemSeguir({QStringLiteral("n.id is null")}, {})
                    : AbrirSemSeguir({QStringLiteral("n.id = :id")}, {{QStringLiteral("id"), ID}});
    if (!achou) {
        AbrirFilhosVazios();
        return false;
    }
    const int id = GetID();
    if (!ColunasDosItens.isEmpty())
        FItems->FindByNotaComColunas(id, ColunasDosItens);
    else if (Ordem.trimmed().isEmpty())
        FItems->FindByNotaItem(id, QVariant());
    else
        FItems->FindByNotaItemOrdenado(id, QVariant(), Ordem);
    FPgtos->FindByNota(id, QVariant(), IncluirTroco);
    FCheques->FindByNotaCheque(id, QVariant());
    FRef->FindByNotaRef(id, QVariant());
    return true;
}

bool TDocumentosFiscais::FindBySerieModeloDocumento(const QString& Serie, const QString& Modelo,
                                                    const QString& Documento, TDateTime DataVenda, bool IncluirTroco) {
    QVariantMap parametros = dmDocumentosFiscais_impl::DiasDe(DataVenda, DataVenda);
    parametros.insert({{QStringLiteral("serie"), Serie},
                       {QStringLiteral("modelo"), Modelo},
                       {QStringLiteral("documento"), Documento}});
    if (!AbrirSemSeguir({QStringLiteral("serie = ") + ParametroTexto(QStringLiteral("serie"), Serie),
                         QStringLiteral("modelo = ") + ParametroTexto(QStringLiteral("modelo"), Modelo),
                         QStringLiteral("documento = ") + ParametroTexto(QStringLiteral("documento"), Documento),
                         QStringLiteral("dvenda between :dt_ini and :dt_fin")},
                        parametros))
        return false;
    AbrirFilhosDoDocumento(IncluirTroco);
    return true;
}

bool TDocumentosFiscais::FindBySerieModeloNumero(const QString& Serie, const QString& Modelo,
                                                 const QString& Documento, bool IncluirTroco) {
    if (!AbrirSemSeguir({QStringLiteral("documento = ") + ParametroTexto(QStringLiteral("documento"), Documento),
                         QStringLiteral("serie = ") + ParametroTexto(QStringLiteral("serie"), Serie),
                         QStringLiteral("modelo = ") + ParametroTexto(QStringLiteral("modelo"), Modelo)},
                        {{QStringLiteral("serie"), Serie},
                         {QStringLiteral("modelo"), Modelo},
                         {QStringLiteral("documento"), Documento}}))
        return false;
    AbrirFilhosDoDocumento(IncluirTroco);
    return true;
}

bool TDocumentosFiscais::FindEmitidasPorPeriodo(const IPeriodo& Periodo, int& Quantidade, const QString& CFOP) {
    using namespace dmDocumentosFiscais_impl;
    // Another company's notes share the table and its numbering by series:
    // both the count and the list keep to the current company.
    QStringList condicoes{QStringLiteral("modelo = '55'"), QStringLiteral("astatus in ") + StatusEmitidas,
                          QStringLiteral("dvenda between :dt_ini and :dt_fin"), QStringLiteral("emitida = 'T'"),
                          QStringLiteral("acodempresa = :acodempresa")};
    QVariantMap parametros =
        DiasDe(VarToDateTime(Periodo.GetDataInicial()), VarToDateTime(Periodo.GetDataFinal()));
    parametros.insert(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    const QString cfop = CFOP.trimmed();
    if (!cfop.isEmpty()) {
        condicoes << QStringLiteral("cfop = ") + ParametroTexto(QStringLiteral("cfop"), cfop);
        parametros.insert(QStringLiteral("cfop"), cfop);
    }

    qryFind.Close();
    qryFind.SQL().SetText(QStringLiteral("select count(*) from notas where ") +
                          condicoes.join(QStringLiteral(" and ")));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) qryFind.ParamByName(it.key()).SetValue(*it);
    qryFind.Open();
    Quantidade = qryFind.Fields()[0].AsInteger();
    qryFind.Close();

    qryDados.Ordem = QStringLiteral("dvenda");
    return AbrirComCondicoes(condicoes, parametros);
}

void TDocumentosFiscais::InicializarNovoRegistro() {
    using namespace dmDocumentosFiscais_impl;
    SetImpresso(false);
    SetCanCancel(true);
    SetIsVenda(false);
    SetCodEmpresa(CodigoEmpresaAtual());
    QVariant setor;
    if (Config) Config->GetSetorEstacao(setor);
    SetSetorID(setor);
    SetEstacao(GetLocalConfig().GetIdEstacao());
    SetEspecie(QStringLiteral("N"));
    SetStatus(TStatusDocFiscal::Regular());
    SetModelo(TModelosDocFiscal::NFModelo1());
    SetSerie(QStringLiteral("1"));
    SetTipoFatura(QStringLiteral("1"));
    SetFrete(QStringLiteral("1"));
    SetTipo(QStringLiteral("E"));
    for (const char* coluna : ZeradosNaInclusao) DefinirNumero(coluna, 0);
    SetVolumes(0);
    SetNumero(0);
    for (const char* coluna : FalsosNaInclusao) DefinirLogico(coluna, false);
    SetFinNFe(QStringLiteral("1"));
    SetFinCupom(QStringLiteral("1"));
}

bool TDocumentosFiscais::EstaCancelada() {
    const QString status = GetStatus();
    return status == TStatusDocFiscal::Cancelado() || status == TStatusDocFiscal::CanceladoExtemporaneo();
}

namespace {

// The caller's transaction, or one of its own on the shared connection (the
// shared transaction only reads): the writer commits it.
struct TTransacaoHistorico {
    IConnectionSessionPtr Propria;
    IConsultaPtr Q;
    explicit TTransacaoHistorico(TIBTransaction* Transacao) {
        auto* fabrica = dynamic_cast<IConsultaFactoryIBX*>(ConsultaFactory.get());
        if (Transacao && fabrica) {
            Q = fabrica->NovaConsultaNaTransacao(Connection->GetDatabase(), *Transacao);
        } else {
            Propria = Connection->NovaSessao();
            Propria->StartTransaction();
            Q = Propria->NovaConsulta();
        }
    }
};

void ConferirObservacoes(const QString& Observacoes) {
    if (Observacoes.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("O histórico não foi informado ou é inválido."));
}

// The history row of note NotaId (its status StatusAtual when Status is empty).
void GravarHistorico(TTransacaoHistorico& T, int NotaId, const QString& StatusAtual, const QString& Observacoes,
                     const QString& Status, int UsuarioID) {
    IConsulta& q = *T.Q;
    q.Close();
    q.GetSQL().SetText(QStringLiteral("insert into notas_hist\n"
                                      "(nota_id, data_hora, observacoes, status, usuario_id)\n"
                                      "values\n"
                                      "(:nota_id, 'now', :observacoes, :status, :usuario_id)"));
    q.ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q.ParamByName(QStringLiteral("observacoes")).SetAsString(Observacoes);
    q.ParamByName(QStringLiteral("status")).SetAsString(Status.isEmpty() ? StatusAtual : Status);
    q.ParamByName(QStringLiteral("usuario_id"))
        .SetValue(UsuarioID == -1 ? (UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant()) : QVariant(UsuarioID));
    q.Execute();
    if (T.Propria) T.Propria->Commit();
}

}  // namespace

void TDocumentosFiscais::RegistrarHistorico(const QString& Tipo, const QString& Documento, const QString& Serie,
                                            const QString& Modelo, const QString& Observacoes,
                                            const QString& Status, int UsuarioID, TIBTransaction* Transacao) {
    ConferirObservacoes(Observacoes);
    TTransacaoHistorico t(Transacao);
    IConsulta& q = *t.Q;
    // Each company numbers its own notes: the number names a note only
    // within the current company.
    q.GetSQL().SetText(QStringLiteral(
        "select id, astatus from notas where documento = :documento and tipo = :tipo and serie = :serie and "
        "modelo = :modelo and acodempresa = :acodempresa"));
    q.ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    q.ParamByName(QStringLiteral("serie")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("modelo")).SetAsString(Modelo);
    q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q.Open();
    // A history row must name an existing document: an entry for a number
    // that is not there would be lost to every screen that reads the log.
    if (q.IsEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Documento %1 série %2 modelo %3 não encontrado. O histórico não foi registrado; "
                           "confira o número, a série e o modelo do documento.")
                .arg(Documento, Serie, Modelo));
    const int notaID = q.FieldByName(QStringLiteral("id")).AsInteger();
    const QString statusAtual = q.FieldByName(QStringLiteral("astatus")).AsString();
    GravarHistorico(t, notaID, statusAtual, Observacoes, Status, UsuarioID);
}

void TDocumentosFiscais::RegistrarHistorico(int NotaId, const QString& Observacoes, const QString& Status,
                                            int UsuarioID, TIBTransaction* Transacao) {
    ConferirObservacoes(Observacoes);
    TTransacaoHistorico t(Transacao);
    IConsulta& q = *t.Q;
    q.GetSQL().SetText(QStringLiteral("select astatus from notas where id = :id"));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q.Open();
    if (q.IsEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Nota %1 não encontrada. O histórico não foi registrado.").arg(NotaId));
    const QString statusAtual = q.FieldByName(QStringLiteral("astatus")).AsString();
    GravarHistorico(t, NotaId, statusAtual, Observacoes, Status, UsuarioID);
}

QString TDocumentosFiscais::CalcularHash(TDataSet& DataSet) { return AssinaturaNota(DataSet); }
QString TDocumentosFiscais::GerarHash() { return CalcularHash(qryDados); }

int TDocumentosFiscais::GetID() { return Inteiro("id"); }
void TDocumentosFiscais::SetID(int Value) { DefinirInteiro("id", Value); }
void TDocumentosFiscais::SetCodEmpresa(const QVariant& Value) { DefinirValor("acodempresa", Value); }
void TDocumentosFiscais::SetEstacao(const QVariant& Value) { DefinirValor("sestacao", Value); }
QVariant TDocumentosFiscais::GetSetorID() { return Valor("setor_id"); }
void TDocumentosFiscais::SetSetorID(const QVariant& Value) { DefinirValor("setor_id", Value); }
QString TDocumentosFiscais::GetEspecie() { return Texto("especie"); }
void TDocumentosFiscais::SetEspecie(const QString& Value) { DefinirTexto("especie", Value); }
QString TDocumentosFiscais::GetModelo() { return Texto("modelo"); }
void TDocumentosFiscais::SetModelo(const QString& Value) { DefinirTexto("modelo", Value); }
QString TDocumentosFiscais::GetSerie() { return Texto("serie"); }
void TDocumentosFiscais::SetSerie(const QString& Value) { DefinirTexto("serie", Value); }
QString TDocumentosFiscais::GetDocumento() { return Texto("documento"); }
void TDocumentosFiscais::SetDocumento(const QString& Value) { DefinirTexto("documento", Value); }
QString TDocumentosFiscais::GetTipo() { return Texto("tipo"); }
void TDocumentosFiscais::SetTipo(const QString& Value) { DefinirTexto("tipo", Value); }
QVariant TDocumentosFiscais::GetTipoNotaID() { return Valor("tipo_nota_id"); }
void TDocumentosFiscais::SetTipoNotaID(const QVariant& Value) { DefinirValor("tipo_nota_id", Value); }
QString TDocumentosFiscais::GetCFOP() { return Texto("cfop"); }
void TDocumentosFiscais::SetCFOP(const QString& Value) { DefinirTexto("cfop", Value); }
QString TDocumentosFiscais::GetStatus() { return Texto("astatus"); }
void TDocumentosFiscais::SetStatus(const QString& Value) { DefinirTexto("astatus", Value); }
bool TDocumentosFiscais::GetEmitida() { return Logico("emitida"); }
void TDocumentosFiscais::SetEmitida(bool Value) { DefinirLogico("emitida", Value); }
void TDocumentosFiscais::SetCanCancel(bool Value) { DefinirLogico("can_cancel", Value); }
void TDocumentosFiscais::SetIsVenda(bool Value) { DefinirLogico("is_venda", Value); }
void TDocumentosFiscais::SetImpresso(bool Value) { DefinirLogico("limpresso", Value); }
bool TDocumentosFiscais::GetRomaneioImpresso() { return Logico("lromaneio_impresso"); }
void TDocumentosFiscais::SetRomaneioImpresso(bool Value) { DefinirLogico("lromaneio_impresso", Value); }
void TDocumentosFiscais::SetIsNFServico(bool Value) { DefinirLogico("is_nf_servico", Value); }
void TDocumentosFiscais::SetTipoPrecoConfEntrada(bool Value) { DefinirLogico("tipopreconfentrada", Value); }
void TDocumentosFiscais::SetTotalizado(bool Value) { DefinirLogico("totalizado", Value); }
QString TDocumentosFiscais::GetFinNFe() { return Texto("fin_nfe"); }
void TDocumentosFiscais::SetFinNFe(const QString& Value) { DefinirTexto("fin_nfe", Value); }
void TDocumentosFiscais::SetFinCupom(const QString& Value) { DefinirTexto("fin_cupom", Value); }
QString TDocumentosFiscais::GetIndPres() { return Texto("ind_pres"); }
void TDocumentosFiscais::SetIndPres(const QString& Value) { DefinirTexto("ind_pres", Value); }
QVariant TDocumentosFiscais::GetIndIntermed() { return Valor("ind_intermed"); }
QVariant TDocumentosFiscais::GetCodIntermed() { return Valor("acodintermed"); }
QString TDocumentosFiscais::GetFrete() { return Texto("frete"); }
void TDocumentosFiscais::SetFrete(const QString& Value) { DefinirTexto("frete", Value); }
void TDocumentosFiscais::SetTipoFatura(const QString& Value) { DefinirTexto("tipofatura", Value); }
void TDocumentosFiscais::SetSeloFin(int Value) { DefinirInteiro("selo_fin", Value); }
QVariant TDocumentosFiscais::GetPedidoID() { return Valor("pedido_id"); }
void TDocumentosFiscais::SetPedidoID(const QVariant& Value) { DefinirValor("pedido_id", Value); }
QVariant TDocumentosFiscais::GetTransportadorID() { return Valor("transportador_id"); }
void TDocumentosFiscais::SetTransportadorID(const QVariant& Value) { DefinirValor("transportador_id", Value); }
int TDocumentosFiscais::GetVolumes() { return Inteiro("volumes"); }
void TDocumentosFiscais::SetVolumes(int Value) { DefinirInteiro("volumes", Value); }
QString TDocumentosFiscais::GetVolumesEsp() { return Texto("volumes_esp"); }
double TDocumentosFiscais::GetPesoBruto() { return Numero("npeso_bruto"); }
void TDocumentosFiscais::SetPesoBruto(double Value) { DefinirCortado("npeso_bruto", 3, Value); }
double TDocumentosFiscais::GetPesoLiq() { return Numero("npeso_liq"); }
void TDocumentosFiscais::SetPesoLiq(double Value) { DefinirCortado("npeso_liq", 3, Value); }
QVariant TDocumentosFiscais::GetDataVenda() { return Valor("dvenda"); }
void TDocumentosFiscais::SetDataVenda(const QVariant& Value) { DefinirValor("dvenda", Value); }
TDateTime TDocumentosFiscais::GetDataVendaAsDateTime() { return FieldByName(QStringLiteral("dvenda")).AsDateTime(); }
void TDocumentosFiscais::SetDataVendaAsDateTime(TDateTime Value) {
    FieldByName(QStringLiteral("dvenda")).SetAsDateTime(Value);
}
QVariant TDocumentosFiscais::GetDataEntSaid() { return Valor("dentsaid"); }
void TDocumentosFiscais::SetDataEntSaid(const QVariant& Value) { DefinirValor("dentsaid", Value); }
QVariant TDocumentosFiscais::GetObservacao() { return Valor("aobservacao"); }
void TDocumentosFiscais::SetObservacao(const QVariant& Value) { DefinirValor("aobservacao", Value); }
QVariant TDocumentosFiscais::GetObsFisco() { return Valor("obs_fisco"); }
void TDocumentosFiscais::SetCodUsuario(const QVariant& Value) { DefinirValor("acodusuario", Value); }
QVariant TDocumentosFiscais::GetCodVendedor() { return Valor("acodvendedor"); }
void TDocumentosFiscais::SetCodVendedor(const QVariant& Value) { DefinirValor("acodvendedor", Value); }
void TDocumentosFiscais::SetCodCorretor(const QVariant& Value) { DefinirValor("acodcorretor", Value); }

QVariant TDocumentosFiscais::GetCodCliente() { return Valor("acodcliente"); }
void TDocumentosFiscais::SetCodCliente(const QVariant& Value) { DefinirValor("acodcliente", Value); }
QVariant TDocumentosFiscais::GetCodFornecedor() { return Valor("acodfornecedor"); }
void TDocumentosFiscais::SetCodFornecedor(const QVariant& Value) { DefinirValor("acodfornecedor", Value); }
QString TDocumentosFiscais::GetNomeCliente() { return Texto("anomecliente"); }
void TDocumentosFiscais::SetNomeCliente(const QString& Value) { DefinirTexto("anomecliente", Value); }
QVariant TDocumentosFiscais::GetEndereco() { return Valor("aendereco"); }
void TDocumentosFiscais::SetEndereco(const QVariant& Value) { DefinirValor("aendereco", Value); }
int TDocumentosFiscais::GetNumero() { return Inteiro("nnumero"); }
void TDocumentosFiscais::SetNumero(int Value) { DefinirInteiro("nnumero", Value); }
QVariant TDocumentosFiscais::GetBairro() { return Valor("abairro"); }
void TDocumentosFiscais::SetBairro(const QVariant& Value) { DefinirValor("abairro", Value); }
QVariant TDocumentosFiscais::GetCidade() { return Valor("acidade"); }
void TDocumentosFiscais::SetCidade(const QVariant& Value) { DefinirValor("acidade", Value); }
QVariant TDocumentosFiscais::GetUF() { return Valor("auf"); }
void TDocumentosFiscais::SetUF(const QVariant& Value) { DefinirValor("auf", Value); }
QVariant TDocumentosFiscais::GetCEP() { return Valor("acep"); }
void TDocumentosFiscais::SetCEP(const QVariant& Value) { DefinirValor("acep", Value); }
QVariant TDocumentosFiscais::GetFone() { return Valor("afone"); }
void TDocumentosFiscais::SetFone(const QVariant& Value) { DefinirValor("afone", Value); }
QVariant TDocumentosFiscais::GetCGC() { return Valor("acgc"); }
void TDocumentosFiscais::SetCGC(const QVariant& Value) { DefinirValor("acgc", Value); }
void TDocumentosFiscais::SetCGF(const QVariant& Value) { DefinirValor("acgf", Value); }
QVariant TDocumentosFiscais::GetCodMunicipio() { return Valor("cod_municipio"); }
void TDocumentosFiscais::SetCodMunicipio(const QVariant& Value) { DefinirValor("cod_municipio", Value); }

Currency TDocumentosFiscais::GetTotal() { return Dinheiro("ntotal"); }
void TDocumentosFiscais::SetTotal(Currency Value) { DefinirDinheiro("ntotal", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetValorDesc() { return Dinheiro("nvalordesc"); }
void TDocumentosFiscais::SetValorDesc(Currency Value) { DefinirDinheiro("nvalordesc", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetTotDescIt() { return Dinheiro("ntotdescit"); }
void TDocumentosFiscais::SetTotDescIt(Currency Value) { DefinirDinheiro("ntotdescit", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrDescSuframa(Currency Value) { DefinirDinheiro("nvrdescsuframa", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetValorFrete() { return Dinheiro("valor_frete"); }
void TDocumentosFiscais::SetValorFrete(Currency Value) { DefinirDinheiro("valor_frete", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetValorSeguro() { return Dinheiro("valor_seguro"); }
void TDocumentosFiscais::SetValorSeguro(Currency Value) { DefinirDinheiro("valor_seguro", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetOutrasDespesas() { return Dinheiro("outras_despesas"); }
void TDocumentosFiscais::SetOutrasDespesas(Currency Value) { DefinirDinheiro("outras_despesas", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetValorContabil() { return Dinheiro("valor_contabil"); }
void TDocumentosFiscais::SetValorContabil(Currency Value) { DefinirDinheiro("valor_contabil", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrServicos(Currency Value) { DefinirDinheiro("vr_servicos", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetValorComissao() { return Dinheiro("nvalorcomissao"); }
void TDocumentosFiscais::SetValorComissao(Currency Value) { DefinirDinheiro("nvalorcomissao", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetValorComissaoCorretor(Currency Value) {
    DefinirDinheiro("nvalorcomissao_corretor", TruncarDinheiroComFolga(Value, 2));
}
void TDocumentosFiscais::SetPercICMSFrete(double Value) { DefinirCortado("npercicmsfrete", 2, Value); }
Currency TDocumentosFiscais::GetBaseICMSNormal() { return Dinheiro("base_icms_normal"); }
void TDocumentosFiscais::SetBaseICMSNormal(Currency Value) { DefinirDinheiro("base_icms_normal", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetVrICMSNormal() { return Dinheiro("vr_icms_normal"); }
void TDocumentosFiscais::SetVrICMSNormal(Currency Value) { DefinirDinheiro("vr_icms_normal", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetBaseCalc2(Currency Value) { DefinirDinheiro("base_calc_2", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrICMS2(Currency Value) { DefinirDinheiro("vr_icms_2", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetBaseCalc3(Currency Value) { DefinirDinheiro("base_calc_3", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrICMS3(Currency Value) { DefinirDinheiro("vr_icms_3", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetBaseICMSSubst() { return Dinheiro("base_icms_subst"); }
void TDocumentosFiscais::SetBaseICMSSubst(Currency Value) { DefinirDinheiro("base_icms_subst", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetVrICMSSubst() { return Dinheiro("vr_icms_subst"); }
void TDocumentosFiscais::SetVrICMSSubst(Currency Value) { DefinirDinheiro("vr_icms_subst", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetBaseIsentas(Currency Value) { DefinirDinheiro("base_isentas", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetBaseOutras(Currency Value) { DefinirDinheiro("base_outras", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetBaseNaoTribICMS(Currency Value) { DefinirDinheiro("base_nao_trib_icms", Value); }
void TDocumentosFiscais::SetBaseReducao(Currency Value) { DefinirDinheiro("base_reducao", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetBaseAntecipado(Currency Value) { DefinirDinheiro("base_antecipado", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetICMSAntecipado(Currency Value) { DefinirDinheiro("icms_antecipado", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetICMSRetido(Currency Value) { DefinirDinheiro("icms_retido", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetBaseIPI(Currency Value) { DefinirDinheiro("base_ipi", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetValorIPI() { return Dinheiro("valor_ipi"); }
void TDocumentosFiscais::SetValorIPI(Currency Value) { DefinirDinheiro("valor_ipi", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrIsentasIPI(Currency Value) { DefinirDinheiro("vr_isentas_ipi", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrOutrasIPI(Currency Value) { DefinirDinheiro("vr_outras_ipi", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetVrIPIDevolucao() { return Dinheiro("vr_ipi_devolucao"); }
void TDocumentosFiscais::SetVrIPIDevolucao(Currency Value) { DefinirDinheiro("vr_ipi_devolucao", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetBaseISS() { return Dinheiro("base_iss"); }
void TDocumentosFiscais::SetBaseISS(Currency Value) { DefinirDinheiro("base_iss", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetVrISS() { return Dinheiro("vr_iss"); }
void TDocumentosFiscais::SetVrISS(Currency Value) { DefinirDinheiro("vr_iss", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrBasePIS(Currency Value) { DefinirDinheiro("vr_base_pis", Value); }
void TDocumentosFiscais::SetVrBaseCOFINS(Currency Value) { DefinirDinheiro("vr_base_cofins", Value); }
void TDocumentosFiscais::SetVrBaseFCP(Currency Value) { DefinirDinheiro("vr_base_fcp", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetVrFCP() { return Dinheiro("vr_fcp"); }
void TDocumentosFiscais::SetVrFCP(Currency Value) { DefinirDinheiro("vr_fcp", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrBaseFCPST(Currency Value) { DefinirDinheiro("vr_base_fcp_st", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetVrFCPST() { return Dinheiro("vr_fcp_st"); }
void TDocumentosFiscais::SetVrFCPST(Currency Value) { DefinirDinheiro("vr_fcp_st", TruncarDinheiroComFolga(Value, 2)); }
void TDocumentosFiscais::SetVrBaseFCPSTRet(Currency Value) { DefinirDinheiro("vr_base_fcp_st_ret", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetVrFCPSTRet() { return Dinheiro("vr_fcp_st_ret"); }
void TDocumentosFiscais::SetVrFCPSTRet(Currency Value) { DefinirDinheiro("vr_fcp_st_ret", TruncarDinheiroComFolga(Value, 2)); }
Currency TDocumentosFiscais::GetVrICMSUFDest() { return Dinheiro("vr_icms_uf_dest"); }
Currency TDocumentosFiscais::GetVrFCPUFDest() { return Dinheiro("vr_fcp_uf_dest"); }
Currency TDocumentosFiscais::GetVrII() { return Dinheiro("vr_ii"); }
Currency TDocumentosFiscais::GetVrTotImp() { return Dinheiro("vr_tot_imp"); }
void TDocumentosFiscais::SetVrTotImp(Currency Value) { DefinirDinheiro("vr_tot_imp", Value); }
Currency TDocumentosFiscais::GetVrTotImpFed() { return Dinheiro("vr_tot_imp_fed"); }
void TDocumentosFiscais::SetVrTotImpFed(Currency Value) { DefinirDinheiro("vr_tot_imp_fed", Value); }
Currency TDocumentosFiscais::GetVrTotImpEst() { return Dinheiro("vr_tot_imp_est"); }
void TDocumentosFiscais::SetVrTotImpEst(Currency Value) { DefinirDinheiro("vr_tot_imp_est", Value); }
Currency TDocumentosFiscais::GetVrTotImpMun() { return Dinheiro("vr_tot_imp_mun"); }
void TDocumentosFiscais::SetVrTotImpMun(Currency Value) { DefinirDinheiro("vr_tot_imp_mun", Value); }
Currency TDocumentosFiscais::GetVrBCIRRF() { return Dinheiro("vr_bc_irrf"); }
Currency TDocumentosFiscais::GetVrIRRF() { return Dinheiro("vr_irrf"); }
Currency TDocumentosFiscais::GetVrRetPIS() { return Dinheiro("vr_ret_pis"); }
Currency TDocumentosFiscais::GetVrRetCOFINS() { return Dinheiro("vr_ret_cofins"); }
Currency TDocumentosFiscais::GetVrRetCSLL() { return Dinheiro("vr_ret_csll"); }
void TDocumentosFiscais::SetVrBaseIS(Currency Value) { DefinirDinheiro("vr_base_is", Value); }
void TDocumentosFiscais::SetVrIS(Currency Value) { DefinirDinheiro("vr_is", Value); }
Currency TDocumentosFiscais::GetVrBaseIBSCBS() { return Dinheiro("vr_base_ibs_cbs"); }
void TDocumentosFiscais::SetVrBaseIBSCBS(Currency Value) { DefinirDinheiro("vr_base_ibs_cbs", Value); }
Currency TDocumentosFiscais::GetVrIBSUF() { return Dinheiro("vr_ibs_uf"); }
void TDocumentosFiscais::SetVrIBSUF(Currency Value) { DefinirDinheiro("vr_ibs_uf", Value); }
Currency TDocumentosFiscais::GetVrIBSMun() { return Dinheiro("vr_ibs_mun"); }
void TDocumentosFiscais::SetVrIBSMun(Currency Value) { DefinirDinheiro("vr_ibs_mun", Value); }
Currency TDocumentosFiscais::GetVrCBS() { return Dinheiro("vr_cbs"); }
void TDocumentosFiscais::SetVrCBS(Currency Value) { DefinirDinheiro("vr_cbs", Value); }
Currency TDocumentosFiscais::GetVrNFTot() { return Dinheiro("vr_nf_tot"); }

void TDocumentosFiscais::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const char* coluna : {"is_nf_servico", "id", "acodusuario"})
        if (TField* campo = DataSet.FindField(QLatin1String(coluna))) campo->SetRequired(false);
    for (const char* coluna : dmDocumentosFiscais_impl::ForaDaBusca)
        if (TField* campo = DataSet.FindField(QLatin1String(coluna)))
            campo->SetProviderFlags(campo->ProviderFlags() & ~TProviderFlags(pfInWhere));
}

void TDocumentosFiscais::qryDadosNewRecord(TDataSet&) { InicializarNovoRegistro(); }

void TDocumentosFiscais::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind,
                                              TIBUpdateAction& UpdateAction) {
    DataSet.FieldByName(QStringLiteral("md5")).SetNewValue(CalcularHash(DataSet));
    TField& id = DataSet.FieldByName(QStringLiteral("id"));
    if (UpdateKind == ukInsert && id.IsNull())
        id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("NOTAS_IDGEN"), 1));
    // The id is the key: an insert writes it, an update never changes it.
    TTableDataUpdater::UpdateRecord(QStringLiteral("NOTAS"), DataSet, UpdateKind, UpdateAction,
                                    QStringLiteral("ID"), UpdateKind == ukInsert ? QString() : QStringLiteral("ID"));
}

bool TDocumentosFiscais::AbrirSemSeguir(const QStringList& Condicoes, const QVariantMap& Parametros) {
    const QScopedValueRollback manual(FSemSeguir, true);
    return AbrirComCondicoes(Condicoes, Parametros);
}

void TDocumentosFiscais::SeguirDocumento() {
    if (FSemSeguir || !FItems) return;
    if (!qryDados.Active()) {
        FItems->Close();
        FPgtos->Close();
        FCheques->Close();
        FRef->Close();
        return;
    }
    if (qryDados.IsEmpty()) {
        AbrirFilhosVazios();
        return;
    }
    const int id = GetID();
    FItems->FindByNotaItem(id, QVariant());
    FPgtos->FindByNota(id, QVariant(), false);
    FCheques->FindByNotaCheque(id, QVariant());
    FRef->FindByNotaRef(id, QVariant());
}

void TDocumentosFiscais::AbrirFilhosVazios() {
    FItems->FindByNotaItem(-1, QVariant());
    FPgtos->FindByNota(-1, QVariant(), false);
    FCheques->FindByNotaCheque(-1, QVariant());
    FRef->FindByNotaRef(-1, QVariant());
}

void TDocumentosFiscais::AbrirFilhosDoDocumento(bool IncluirTroco) {
    const QVariant id = GetID();
    FItems->FindByNota(id);
    FPgtos->FindByNotaVariant(id, IncluirTroco);
    FCheques->FindByNota(id);
    FRef->FindByNota(id);
}

void TDocumentosFiscais::pgtosNewRecord(TDataSet&) {
    if (FOnNovoPgto) FOnNovoPgto(FPgtos->GetDataSet());
    FPgtos->SetNotaID(GetID());
}

int TDocumentosFiscais::Inteiro(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsInteger(); }
QString TDocumentosFiscais::Texto(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsString(); }
double TDocumentosFiscais::Numero(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsFloat(); }
bool TDocumentosFiscais::Logico(const char* Coluna) { return Texto(Coluna) == QLatin1String("T"); }
QVariant TDocumentosFiscais::Valor(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).Value(); }
void TDocumentosFiscais::DefinirInteiro(const char* Coluna, int Value) {
    FieldByName(QLatin1String(Coluna)).SetAsInteger(Value);
}
void TDocumentosFiscais::DefinirTexto(const char* Coluna, const QString& Value) {
    FieldByName(QLatin1String(Coluna)).SetAsString(Value);
}
void TDocumentosFiscais::DefinirNumero(const char* Coluna, double Value) {
    FieldByName(QLatin1String(Coluna)).SetAsFloat(Value);
}
void TDocumentosFiscais::DefinirLogico(const char* Coluna, bool Value) {
    DefinirTexto(Coluna, Value ? QStringLiteral("T") : QStringLiteral("F"));
}
void TDocumentosFiscais::DefinirValor(const char* Coluna, const QVariant& Value) {
    FieldByName(QLatin1String(Coluna)).SetValue(Value);
}
// Weights and rates only: money is cut by TruncarDinheiroComFolga.
void TDocumentosFiscais::DefinirCortado(const char* Coluna, int Casas, double Value) {
    DefinirNumero(Coluna, TruncarValor(-Casas, Value));
}

void TCuponsFiscais::InicializarNovoRegistro() {
    TDocumentosFiscais::InicializarNovoRegistro();
    SetEspecie(QStringLiteral("C"));
    SetModelo(TModelosDocFiscal::CupomFiscal());
    SetSerie(QStringLiteral("F"));
    SetFrete(QStringLiteral("9"));
    SetTipo(QStringLiteral("S"));
}
