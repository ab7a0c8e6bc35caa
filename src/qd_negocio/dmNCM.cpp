#include "dmNCM.h"

#include <MessageHook.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreValidadores.h>
#include <uSQLNegocio.h>

#include <Variants.h>

#include <cmath>

namespace dmNCM_impl {

QString Aparado(TDataSet& DataSet, const char* Campo) {
    return DataSet.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

void Percentuais(TDataSet& DataSet, const QStringList& Campos) {
    for (const QString& c : Campos)
        if (TField* f = DataSet.FindField(c)) {
            f->SetDisplayFormat(QStringLiteral("##0.00##"));
            f->OnValidate = TValidadorCampos::ValidarPercentual;
        }
}

// An outbound rate must be zero where the situation says the rate is zero.
void ConferirAliquotaZero(TDataSet& DataSet, const char* CST, const char* Aliquota, const char* Nome) {
    const QString cst = Aparado(DataSet, CST);
    if ((cst == u"04" || cst == u"06") && std::fabs(DataSet.FieldByName(QLatin1String(Aliquota)).AsFloat()) > 1e-12)
        throw uAppCore::EValidationError(
            QStringLiteral("A alíquota informada para o %1 de saída, é inválida, deve ser 0(zero).").arg(QLatin1String(Nome)));
}

void ConferirNaturezaReceita(TDataSet& DataSet, const char* CST, const char* Natureza, const char* Nome) {
    TField& natureza = DataSet.FieldByName(QLatin1String(Natureza));
    if (!TNCM::CSTExigeNaturezaReceita(Aparado(DataSet, CST))) {
        if (!natureza.IsNull()) natureza.Clear();
        return;
    }
    if (natureza.AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Para o CST do %1 de saída informado, é necessário informar o "
                                                        "Código da Natureza da Receita do %1.")
                                             .arg(QLatin1String(Nome)));
}

}  // namespace dmNCM_impl

TNCM::TNCM(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(
        QStringLiteral("SELECT n.*, c.descricao descr_class_trib_ibs_cbs FROM tabela_ncm n left join "
                       "class_trib_ibs_cbs c on (n.class_trib_ibs_cbs = c.codigo)"));
    qryDados.Campos = QStringLiteral("n.*, c.descricao descr_class_trib_ibs_cbs");
    qryDados.Tabelas = QStringLiteral("tabela_ncm n left join class_trib_ibs_cbs c on (n.class_trib_ibs_cbs = c.codigo)");
    // The inbound natures of revenue are written too: the simplified registry
    // edits them, and a choice the user made must not be dropped.
    QStringList colunas = QStringLiteral(
                              "CODIGO DESCRICAO CEST CODIGO_CST_PIS CODIGO_CST_COFINS CODIGO_CST_PIS_ENTRADA "
                              "CODIGO_CST_COFINS_ENTRADA PERC_PIS PERC_COFINS NAT_RECEITA_PIS NAT_RECEITA_COFINS "
                              "NAT_RECEITA_PIS_ENTRADA NAT_RECEITA_COFINS_ENTRADA PERC_IPI PERC_MVA_ORIGINAL PERC_FCP")
                              .split(u' ');
    for (const QString& uf : UFsFCP()) colunas << QStringLiteral("PERC_FCP_") + uf;
    colunas << QStringLiteral("CST_IBS_CBS") << QStringLiteral("CLASS_TRIB_IBS_CBS");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("TABELA_NCM"), colunas, QStringLiteral("CODIGO"));
    IBUpdateSQL1.RefreshSQL().SetText(
        QStringLiteral("SELECT n.*, c.descricao descr_class_trib_ibs_cbs FROM tabela_ncm n left join "
                       "class_trib_ibs_cbs c on (n.class_trib_ibs_cbs = c.codigo) where n.codigo = :CODIGO"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TNCM::~TNCM() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

const QStringList& TNCM::UFsFCP() {
    static const QStringList ufs = QStringLiteral("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR "
                                                  "RS SC SE SP TO")
                                       .split(u' ');
    return ufs;
}

bool TNCM::CSTExigeNaturezaReceita(const QString& CST) {
    return QStringList({QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"),
                        QStringLiteral("08"), QStringLiteral("09")})
        .contains(CST.trimmed());
}

bool TNCM::FindByKey(const QVariant& Key) {
    const QString codigo = VarIsNull(Key) ? QString() : VarToStr(Key);
    if (codigo.isEmpty() || codigo == u"-1") return AbrirComCondicoes({QStringLiteral("n.codigo is null")});
    return AbrirComCondicoes({QStringLiteral("n.codigo = ") + ParametroTexto(QStringLiteral("codigo"), codigo)},
                             {{QStringLiteral("codigo"), codigo}});
}

bool TNCM::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TNCM::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("tabela_ncm"), QStringLiteral("codigo"), VarToStr(Key));
}

QString TNCM::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsString(); }
QString TNCM::GetCEST() { return FieldByName(QStringLiteral("cest")).AsString(); }
QString TNCM::GetCodigoCSTPisEntrada() { return FieldByName(QStringLiteral("codigo_cst_pis_entrada")).AsString(); }
QString TNCM::GetCodigoCSTCofinsEntrada() {
    return FieldByName(QStringLiteral("codigo_cst_cofins_entrada")).AsString();
}

void TNCM::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    QStringList fcp;
    for (const QString& uf : UFsFCP()) fcp << QStringLiteral("PERC_FCP_") + uf;
    dmNCM_impl::Percentuais(DataSet, fcp);
}

void TNCM::qryDadosNewRecord(TDataSet& DataSet) {
    QStringList zerados = {QStringLiteral("PERC_FCP"), QStringLiteral("PERC_PIS"), QStringLiteral("PERC_COFINS"),
                           QStringLiteral("PERC_MVA_ORIGINAL"), QStringLiteral("PERC_IPI")};
    for (const QString& uf : UFsFCP()) zerados << QStringLiteral("PERC_FCP_") + uf;
    for (const QString& c : zerados) DataSet.FieldByName(c).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("CODIGO_CST_PIS")).SetAsString(QStringLiteral("01"));
    DataSet.FieldByName(QStringLiteral("CODIGO_CST_COFINS")).SetAsString(QStringLiteral("01"));
}

void TNCM::qryDadosBeforePost(TDataSet& DataSet) {
    using namespace dmNCM_impl;
    using uAppCore::EValidationError;
    const QString codigo = DataSet.FieldByName(QStringLiteral("CODIGO")).AsString();
    if (codigo.trimmed().isEmpty())
        throw EValidationError(QStringLiteral("O código do NCM não foi informado. Verifique e tente novamente"));
    if (!TValidador::ValidarNCM(codigo))
        throw EValidationError(
            QStringLiteral("Código do NCM inválido.\r\nFormatos válidos: 99, 99999999 ou 99999999-9 para importados"));
    ConferirAliquotaZero(DataSet, "CODIGO_CST_PIS", "PERC_PIS", "PIS");
    ConferirAliquotaZero(DataSet, "CODIGO_CST_COFINS", "PERC_COFINS", "COFINS");
    const struct {
        const char* Campo;
        const char* Mensagem;
    } csts[] = {
        {"CODIGO_CST_PIS", "CST do PIS de saída inválida"},
        {"CODIGO_CST_PIS_ENTRADA", "CST do PIS de entrada inválida"},
        {"CODIGO_CST_COFINS", "CST do COFINS de saída inválida"},
        {"CODIGO_CST_COFINS_ENTRADA", "CST do COFINS de entrada inválida"},
    };
    for (const auto& c : csts)
        if (Aparado(DataSet, c.Campo).isEmpty()) throw EValidationError(QString::fromUtf8(c.Mensagem));
    ConferirNaturezaReceita(DataSet, "CODIGO_CST_PIS", "NAT_RECEITA_PIS", "PIS");
    ConferirNaturezaReceita(DataSet, "CODIGO_CST_COFINS", "NAT_RECEITA_COFINS", "COFINS");
}

TClassTribIbsCbs::TClassTribIbsCbs(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("SELECT * FROM CLASS_TRIB_IBS_CBS"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("CLASS_TRIB_IBS_CBS");
    QStringList colunas = QStringLiteral("CODIGO DESCRICAO DESCRICAO_COMPLETA ANEXO TIPO_ALIQ PERC_RED_IBS "
                                         "PERC_RED_CBS")
                              .split(u' ');
    colunas << Indicadores();
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("CLASS_TRIB_IBS_CBS"), colunas, QStringLiteral("CODIGO"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TClassTribIbsCbs::~TClassTribIbsCbs() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

const QStringList& TClassTribIbsCbs::Indicadores() {
    static const QStringList indicadores =
        QStringLiteral("IND_TRIB_REGULAR IND_CRED_PRES IND_ESTORNO_CRED IND_NFE IND_NFCE IND_CTE IND_CTEOS IND_BPE "
                       "IND_BPETA IND_BPETM IND_NF3E IND_NFCOM IND_NFSE IND_NFAG IND_NFSVIA IND_NFABI IND_NFGAS "
                       "IND_DERE")
            .split(u' ');
    return indicadores;
}

bool TClassTribIbsCbs::FindByKey(const QVariant& Key) {
    const QString codigo = VarIsNull(Key) ? QString() : VarToStr(Key);
    return AbrirPorChave(QStringLiteral("codigo"), codigo.isEmpty() || codigo == u"-1" ? QVariant() : QVariant(codigo));
}

bool TClassTribIbsCbs::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TClassTribIbsCbs::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("class_trib_ibs_cbs"), QStringLiteral("codigo"), VarToStr(Key));
}

QString TClassTribIbsCbs::GetDescricao() { return FieldByName(QStringLiteral("descricao")).AsString(); }

void TClassTribIbsCbs::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    dmNCM_impl::Percentuais(DataSet, {QStringLiteral("PERC_RED_IBS"), QStringLiteral("PERC_RED_CBS")});
}

void TClassTribIbsCbs::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("PERC_RED_IBS")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("PERC_RED_CBS")).SetAsFloat(0);
    const QStringList& indicadores = Indicadores();
    for (int i = 0; i < indicadores.size(); ++i)
        DataSet.FieldByName(indicadores[i]).SetAsBoolean(i < 5);  // regular, credits, NF-e and NFC-e
}

void TClassTribIbsCbs::qryDadosBeforePost(TDataSet& DataSet) {
    using uAppCore::EValidationError;
    if (DataSet.FieldByName(QStringLiteral("CODIGO")).AsString().size() != 6)
        throw EValidationError(QStringLiteral("O código da classificação tributária não foi informado corretamente."
                                              "\r\nInforme um código com 6(seis) digitos e tente novamente"));
    if (DataSet.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty())
        throw EValidationError(QStringLiteral("A descrição da classificação tributária não foi informada "
                                              "corretamente. Verifique e tente novamente"));
}

void TNCM::LigarProduto(const QString& CodProduto) {
    const QString ncm = GetCodigo();
    IConsultaPtr q = NovaConsultaNoContexto();
    // The current company's product: another company's row of the same code
    // keeps its own classification.
    q->GetSQL().SetText(
        QStringLiteral("select class_fiscal from produtos where acodproduto = :acodproduto and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) return;
    const QString atual = q->Fields()[0].AsString().trimmed();
    q->Close();
    if (atual == ncm) return;
    if (!atual.isEmpty() &&
        Perguntar(QStringLiteral("Já existe um NCM ligado ao produto: %1, deseja substituí-lo por: %2?").arg(CodProduto, ncm),
                  QStringLiteral("Cadastro de NCM"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    IConsultaPtr u = NovaConsultaNoContexto();
    u->GetSQL().SetText(QStringLiteral(
        "update produtos set class_fiscal = :class_fiscal where acodproduto = :acodproduto and acodempresa = :acodempresa"));
    u->ParamByName(QStringLiteral("class_fiscal")).SetAsString(ncm);
    u->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    u->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    u->Execute();
}
