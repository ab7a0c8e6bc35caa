#include "dmConhecimentosTransporte.h"

#include <Currency.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasPagar.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreLogger.h>
#include <uAppCoreString.h>
#include <uNFe_Util.h>
#include <uQD_Proc.h>
#include <ztDBUtils.h>

#include <MessageHook.h>

#include <QRegularExpression>
#include <QScopeGuard>

#include <cmath>

namespace dmConhecimentosTransporte_impl {

constexpr double Tolerancia = 0.001;
// Money is exact: the same thousandth of a real, without the binary around it.
constexpr Currency ToleranciaDinheiro = Currency::FromUnits(10);
Currency Modulo(Currency Valor) { return Valor < Currency() ? -Valor : Valor; }

const char* const Numericos[] = {"PESO_MERCADORIA", "PESO_AFERIDO_MERCADORIA", "CUBAGEM_MERCADORIA",
                                 "QUANT_VOLUMES_MERCADORIA", "VR_MERCADORIA", "PESO_FRETE", "VR_FRETE",
                                 "VR_PEDAGIO", "VR_GRIS", "VR_DESPACHO", "VR_ADM", "VR_TAS", "VR_DCE", "VR_OUTROS",
                                 "VR_SUBTOTAL", "VR_BASE_CALCULO", "ALIQUOTA_ICMS", "VR_ICMS", "VR_TOTAL"};

// Joined and computed columns: shown, never written.
const char* const SoLeituraCabecalho[] = {"CONHECIMENTO_TRANSP_ID", "DESC_CFOP", "ARAZAOSOCIAL", "AFANTASIA",
                                          "AENDERECO", "ACIDADE", "ABAIRRO", "AUF", "ACEP", "NNUMERO", "ACGC",
                                          "ACGF", "AFONE", "COD_MUNICIPIO", "DESC_MODELO", "DESC_SITUACAO",
                                          "DESC_TIPO", "DESC_TIPO_SERVICO", "DESC_MODAL"};
const char* const SoLeituraItens[] = {"DOCUMENTO", "SERIE", "MODELO", "DESC_MODELO", "ACODFORNECEDOR",
                                      "ANOMECLIENTE", "DVENDA", "VALOR_CONTABIL", "ASTATUS"};

struct TCodigoTexto {
    const char* Codigo;
    const char* Texto;
};
const TCodigoTexto Modelos[] = {{"08", "Conhecimento de Transporte Rodoviário de Cargas"},
                                {"8B", "Conhecimento de Transporte de Cargas Avulso"},
                                {"09", "Conhecimento de Transporte Aquaviário de Cargas"},
                                {"10", "Conhecimento Aéreo"},
                                {"11", "Conhecimento de Transporte Ferroviário de Cargas"},
                                {"57", "Conhecimento de Transporte Eletrônico - CT-e"}};
const TCodigoTexto Situacoes[] = {
    {"00", "00 - Documento regular"},
    {"01", "01 - Escrituração extemporânea de documento regular"},
    {"02", "02 - Documento cancelado"},
    {"03", "03 - Escrituração extemporânea de documento cancelado"},
    {"04", "04 - NF-e ou CT-e - denegado"},
    {"05", "05 - NF-e ou CT-e - Numeração inutilizada"},
    {"06", "06 - Documento Fiscal Complementar"},
    {"07", "07 - Escrituração extemporânea de documento complementar"},
    {"08", "08 - Documento Fiscal emitido com base em Regime Especial ou Norma Específica"}};
const TCodigoTexto Tipos[] = {{"0", "0 - Normal"},
                              {"1", "1 - Complemento de Valores"},
                              {"2", "2 - Anulação de Valores"},
                              {"3", "3 - Substituto"}};
const TCodigoTexto TiposServico[] = {{"0", "0 - Normal"},
                                     {"1", "1 - Subcontratação"},
                                     {"2", "2 - Redespacho"},
                                     {"3", "3 - Redespacho Intermediário"}};
const TCodigoTexto Modais[] = {{"01", "01 - Rodoviário"}, {"02", "02 - Aéreo"},      {"03", "03 - Aquaviário"},
                               {"04", "04 - Ferroviário"}, {"05", "05 - Dutoviário"}, {"06", "06 - Multimodal"}};
// The models of the notes a bill carries.
const TCodigoTexto ModelosNota[] = {{"00", "Romaneio"},
                                    {"01", "Nota Fiscal - Modelo 1"},
                                    {"02", "Nota Fiscal ao Consumidor"},
                                    {"37", "Cupom Fiscal"},
                                    {"55", "Nota Fiscal Eletrônica"},
                                    {"59", "Cupom Fiscal Eletrônico"},
                                    {"65", "Nota Fiscal Consumidor Eletrônica"}};

template <size_t N>
QString Caso(const char* Coluna, const TCodigoTexto (&Lista)[N], const char* Nome) {
    QString s = QStringLiteral(" case %1").arg(QLatin1String(Coluna));
    for (const auto& c : Lista)
        s += QStringLiteral("  when '%1' then '%2'").arg(QLatin1String(c.Codigo), QString::fromUtf8(c.Texto));
    // A case of text literals is a padded CHAR; the texts are shown as written.
    return QStringLiteral(" cast(") + s.mid(1) + QStringLiteral(" end as varchar(100)) ") + QLatin1String(Nome);
}

template <size_t N>
QString TextoDe(const TCodigoTexto (&Lista)[N], const QString& Codigo) {
    for (const auto& c : Lista)
        if (Codigo.trimmed() == QLatin1String(c.Codigo)) return QString::fromUtf8(c.Texto);
    return QString();
}

// A value occurs in the list the way the old checks read it: as a part of
// the comma-separated text, so a blank value never passes.
bool NaLista(const QString& Valor, const char* Lista) {
    return !Valor.isEmpty() && QString::fromLatin1(Lista).contains(Valor);
}

QString Texto(const TField& Campo) { return VarToStr(Campo.Value()).trimmed(); }
bool CampoEmBranco(const TField& Campo) { return Campo.IsNull() || Texto(Campo).isEmpty(); }
double Numero(const QVariant& Valor) {
    return VarIsNull(Valor) || VarIsClear(Valor) || VarToStr(Valor).isEmpty() ? 0 : VarToFloat(Valor);
}
int Usuario() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }
bool Alterado(const TField& Campo) {
    const QVariant novo = Campo.NewValue();
    return !VarIsClear(novo) && VarToStr(novo) != VarToStr(Campo.OldValue());
}
QString ValorBR(double Valor) { return FormatFloat(QStringLiteral("###,###,##0.00"), Valor); }
QString Data(const QVariant& Valor) {
    return VarIsNull(Valor) || VarIsClear(Valor) ? QString()
                                                 : FormatDateTime(QStringLiteral("dd/mm/yyyy"), Valor.value<TDateTime>());
}

const TCodigoTexto Prioridades[] = {{"1", "Alta"}, {"2", "Média"}, {"3", "Baixa"}};
const TCodigoTexto TiposDoc[] = {{"C", "Cheque"},    {"D", "Duplicata"}, {"T", "Cartão"},  {"B", "Boleto"},
                                 {"P", "Depósito"},  {"E", "Carteira"},  {"V", "Convênio"}, {"L", "Vale"},
                                 {"O", "Outro"},     {"F", "A Faturar"}, {"0", "Fatura"},  {"1", "DARF"},
                                 {"2", "DAE"},       {"3", "DAS"},       {"4", "DAM"},     {"H", "Contra-Cheque"},
                                 {"N", "Carnê"},     {"X", "Pix"}};

}  // namespace dmConhecimentosTransporte_impl

using namespace dmConhecimentosTransporte_impl;

QString TConhecimentosTransporte::DescricaoModelo(const QString& Modelo) { return TextoDe(Modelos, Modelo); }
QString TConhecimentosTransporte::DescricaoSituacao(const QString& Situacao) {
    return TextoDe(Situacoes, Situacao);
}

TConhecimentosTransporte::TConhecimentosTransporte(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("ct.id conhecimento_transp_id, ct.*, op.adescnatope desc_cfop, "
                                     "f.arazaosocial, f.afantasia, f.aendereco, f.acidade, f.abairro, f.auf, "
                                     "f.acep, f.nnumero, f.acgc, f.acgf, f.afone, f.cod_municipio, ") +
                      Caso("ct.modelo", Modelos, "desc_modelo") + u',' +
                      Caso("ct.situacao", Situacoes, "desc_situacao") + u',' + Caso("ct.tipo", Tipos, "desc_tipo") +
                      u',' + Caso("ct.tipo_servico", TiposServico, "desc_tipo_servico") + u',' +
                      Caso("ct.modal", Modais, "desc_modal");
    qryDados.Tabelas = QStringLiteral("conhecimento_transp ct "
                                      "left join fornecedor f on (ct.transportadora_id = f.acodfornecedor) "
                                      "left join operacoes op on (op.cfop = replace(ct.cfop, '.', ''))");
    qryDados.SetCachedUpdates(false);
    qryDados.SetUpdateObject(nullptr);

    DSMD.SetDataSet(&qryDados);
    for (TIBQuery* q : {&qryItens, &qryContasPagar}) {
        q->SetDatabase(qryDados.Database());
        q->SetTransaction(qryDados.Transaction());
        q->SetDataSource(&DSMD);
    }
    qryItens.SQL().SetText(
        QStringLiteral("select nti.conhecimento_transp_id, nti.id, nti.nota_id, n.documento, n.serie, n.modelo, ") +
        Caso("n.modelo", ModelosNota, "desc_modelo") +
        QStringLiteral(", n.acodfornecedor, n.anomecliente, n.dvenda, n.valor_contabil, n.astatus "
                       "from conhecimento_transp_items nti inner join notas n on (nti.nota_id = n.id) "
                       "where nti.conhecimento_transp_id = :conhecimento_transp_id and n.tipo = 'E' "
                       "order by nti.id"));
    qryContasPagar.SQL().SetText(QStringLiteral(
        "select cp.conhecimento_transp_id, cp.id, cp.documento, cp.tipo_doc, cp.desdobramento, cp.fornecedor_id, "
        "f.arazaosocial, cp.banco, cp.agencia, cp.conta_no, cp.cheque_no, cp.data_emissao, cp.data_vencto, "
        "cp.status, cp.valor_nominal, cp.observacao, cp.categoria_id, cp.situacao, cp.prioridade, cp.parent_id, "
        "cp.conta_id, cp.acodempresa "
        "from contaspagar cp inner join fornecedor f on (cp.fornecedor_id = f.acodfornecedor) "
        "where cp.conhecimento_transp_id = :conhecimento_transp_id order by cp.id"));
    qryItens.ParamByName(QStringLiteral("conhecimento_transp_id")).SetDataType(ftInteger);
    qryContasPagar.ParamByName(QStringLiteral("conhecimento_transp_id")).SetDataType(ftInteger);

    dspDados.SetOptions(poIncFieldProps | poPropogateChanges);
    dspDados.SetUpdateMode(upWhereChanged);
    dspDados.AddNestedDetail(qryItens, QStringLiteral("qryItens"));
    dspDados.AddNestedDetail(qryContasPagar, QStringLiteral("qryContasPagar"));
    cdsDados.SetProvider(&dspDados);

    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.AfterCancel = [this](TDataSet&) {
        FNovo = false;
        FContadorItens = FContadorTitulos = 0;
    };
    cdsDados.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        Perguntar(E.Message(), QStringLiteral("Erro aplicando alterações"), MB_OK | MB_ICONERROR);
        Action = raAbort;
    };
    dspDados.OnGetTableName = [this](QObject*, TDataSet& D, QString& Tabela) {
        Tabela = &D == &qryItens         ? QStringLiteral("CONHECIMENTO_TRANSP_ITEMS")
                 : &D == &qryContasPagar ? QStringLiteral("CONTASPAGAR")
                                         : QStringLiteral("CONHECIMENTO_TRANSP");
    };
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        const TProviderFlags chave = pfInUpdate | pfInWhere | pfInKey;
        D.FieldByName(QStringLiteral("ID")).SetProviderFlags(chave);
        for (const char* c : SoLeituraCabecalho)
            if (TField* f = D.FindField(QString::fromLatin1(c))) f->SetProviderFlags({});
        TDeltaDataSet& itens = D.NestedDataSet(QStringLiteral("qryItens"));
        itens.FieldByName(QStringLiteral("ID")).SetProviderFlags(chave);
        itens.FieldByName(QStringLiteral("CONHECIMENTO_TRANSP_ID")).SetProviderFlags(pfInUpdate | pfInWhere);
        for (const char* c : SoLeituraItens)
            if (TField* f = itens.FindField(QString::fromLatin1(c))) f->SetProviderFlags({});
        TDeltaDataSet& titulos = D.NestedDataSet(QStringLiteral("qryContasPagar"));
        titulos.FieldByName(QStringLiteral("ID")).SetProviderFlags(chave);
        titulos.FieldByName(QStringLiteral("ARAZAOSOCIAL")).SetProviderFlags({});
    };
}

TConhecimentosTransporte::~TConhecimentosTransporte() {
    for (TClientDataSet* d : {cdsItens, cdsContasPagar})
        if (d) {
            d->OnNewRecord = nullptr;
            d->AfterOpen = nullptr;
            d->BeforeDelete = nullptr;
            d->BeforePost = nullptr;
        }
    cdsDados.AfterOpen = nullptr;
    cdsDados.OnNewRecord = nullptr;
    cdsDados.AfterCancel = nullptr;
    cdsDados.OnReconcileError = nullptr;
    cdsDados.Close();
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

TDataSet& TConhecimentosTransporte::GetDataSet() { return cdsDados; }

bool TConhecimentosTransporte::FindByKey(const QVariant& Key) {
    bool numero = false;
    const int id = VarIsNull(Key) ? 0 : VarToStr(Key).trimmed().toInt(&numero);
    if (!numero) return AbrirComCondicoes({QStringLiteral("ct.id is null")});
    return AbrirComCondicoes({QStringLiteral("ct.id = :id")}, {{QStringLiteral("id"), id}});
}

bool TConhecimentosTransporte::FindAll(const QString& Ordem, int) {
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({});
}

bool TConhecimentosTransporte::CheckExist(const QVariant& Key) {
    bool numero = false;
    const int id = VarToStr(Key).trimmed().toInt(&numero);
    return numero && ExisteChave(QStringLiteral("conhecimento_transp"), QStringLiteral("id"), id);
}

bool TConhecimentosTransporte::FindByDocumento(const QVariant& Modelo, const QVariant& TransportadoraID,
                                               const QVariant& Documento) {
    QStringList c;
    QVariantMap p;
    if (!VarIsNull(Documento)) {
        c << QStringLiteral("ct.documento = :documento");
        p[QStringLiteral("documento")] = VarToStr(Documento);
    }
    if (!VarIsNull(TransportadoraID)) {
        c << QStringLiteral("ct.transportadora_id = :transportadora_id");
        p[QStringLiteral("transportadora_id")] = VarToStr(TransportadoraID).toInt();
    }
    if (!VarIsNull(Modelo)) {
        c << QStringLiteral("ct.modelo = :modelo");
        p[QStringLiteral("modelo")] = VarToStr(Modelo);
    }
    return AbrirComCondicoes(c, p);
}

bool TConhecimentosTransporte::FindByChaveAcesso(const QVariant& Chave) {
    if (VarIsNull(Chave)) return AbrirComCondicoes({QStringLiteral("ct.chave_acesso is null")});
    return AbrirComCondicoes({QStringLiteral("ct.chave_acesso = :chave")},
                             {{QStringLiteral("chave"), VarToStr(Chave)}});
}

QString TConhecimentosTransporte::ColunaDoCampo(int Campo) {
    static const char* const colunas[] = {"ct.documento", "ct.chave_acesso", "ct.cst",       "ct.serie",
                                          "ct.sub_serie", "ct.veiculo_placa", "ct.observacoes"};
    return Campo >= 1 && Campo <= 7 ? QString::fromLatin1(colunas[Campo - 1]) : QString();
}

QString TConhecimentosTransporte::ColunaDaData(int Campo) {
    static const char* const colunas[] = {"ct.dt_emissao", "ct.dt_atual", "ct.dt_agendamento", "ct.dt_prest_servico"};
    return Campo >= 1 && Campo <= 4 ? QString::fromLatin1(colunas[Campo - 1]) : QString();
}

int TConhecimentosTransporte::Pesquisar(const IParamsConsultaCTe& Params) {
    QStringList c{QStringLiteral("ct.acodempresa = :acodempresa")};
    QVariantMap p{{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}};
    const QString coluna = ColunaDoCampo(Params.CampoTexto);
    if (!coluna.isEmpty()) {
        if (Params.CampoTexto == 7) {
            c << coluna + QStringLiteral(" like :texto");
            p[QStringLiteral("texto")] = Params.Texto.contains(u'%') ? Params.Texto : Params.Texto + u'%';
        } else {
            c << coluna + QStringLiteral(" = :texto");
            p[QStringLiteral("texto")] = Params.Texto;
        }
    }
    if (Numero(Params.TransportadoraID) > 0) {
        c << QStringLiteral("ct.transportadora_id = :transportadora_id");
        p[QStringLiteral("transportadora_id")] = VarToStr(Params.TransportadoraID).toInt();
    }
    const std::pair<const char*, const QVariant*> codigos[] = {
        {"modelo", &Params.Modelo}, {"situacao", &Params.Situacao},       {"tipo", &Params.Tipo},
        {"tipo_servico", &Params.TipoServico}, {"modal", &Params.Modal}, {"cfop", &Params.CFOP}};
    for (const auto& [nome, valor] : codigos)
        if (!VarIsNull(*valor) && !VarIsClear(*valor)) {
            c << QStringLiteral("ct.%1 = :%1").arg(QLatin1String(nome));
            p[QLatin1String(nome)] = VarToStr(*valor);
        }
    const QString data = ColunaDaData(Params.CampoData);
    if (!data.isEmpty()) {
        const TDateTime inicio = Trunc(Params.DataInicial);
        const TDateTime fim = TDateTime(Trunc(Params.DataFinal) + 1.0 - 1.0 / 86400000.0);
        switch (Params.ComparadorData) {
        case 0:
        case 6: c << data + QStringLiteral(" between :inicio and :fim"); break;
        case 1: c << data + QStringLiteral(" > :inicio"); break;
        case 2: c << data + QStringLiteral(" < :inicio"); break;
        case 3: c << data + QStringLiteral(" >= :inicio"); break;
        case 4: c << data + QStringLiteral(" <= :inicio"); break;
        case 5: c << data + QStringLiteral(" not between :inicio and :fim"); break;
        default: throw uAppCore::EValidationError(QStringLiteral("Tipo de comparador inválido"));
        }
        p[QStringLiteral("inicio")] = QVariant::fromValue(inicio);
        if (c.last().contains(QLatin1String(":fim"))) p[QStringLiteral("fim")] = QVariant::fromValue(fim);
    }
    // Only a column name of the bill query and a direction reach the text.
    QString ordem = Params.Ordem.trimmed().toLower();
    bool desc = false;
    if (const int i = ordem.indexOf(QLatin1String(" desc")); i >= 0) {
        ordem = ordem.left(i);
        desc = true;
    } else if (const int j = ordem.indexOf(QLatin1String(" asc")); j >= 0) {
        ordem = ordem.left(j);
    }
    static const QRegularExpression nome(QStringLiteral("^[a-z_][a-z0-9_.]*$"));
    if (!ordem.isEmpty() && !nome.match(ordem).hasMatch())
        throw uAppCore::EValidationError(QStringLiteral("Ordem de pesquisa inválida: %1").arg(ordem));
    qryDados.Ordem = ordem.isEmpty() ? QString() : ordem + (desc ? QStringLiteral(" desc") : QString());
    AbrirComCondicoes(c, p);
    return cdsDados.RecordCount();
}

namespace {

void Definir(TDataSet& D, const char* Campo, const QVariant& Valor) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
    D.FieldByName(QString::fromLatin1(Campo)).SetValue(Valor);
}

}  // namespace

TDateTime TConhecimentosTransporte::GetDtEmissao() {
    return cdsDados.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime();
}
QString TConhecimentosTransporte::GetDocumento() { return Texto(cdsDados.FieldByName(QStringLiteral("DOCUMENTO"))); }
QString TConhecimentosTransporte::GetFrete() { return Texto(cdsDados.FieldByName(QStringLiteral("FRETE"))); }
QString TConhecimentosTransporte::GetModelo() { return Texto(cdsDados.FieldByName(QStringLiteral("MODELO"))); }
QString TConhecimentosTransporte::GetSerie() { return Texto(cdsDados.FieldByName(QStringLiteral("SERIE"))); }
QString TConhecimentosTransporte::GetChaveAcesso() {
    return Texto(cdsDados.FieldByName(QStringLiteral("CHAVE_ACESSO")));
}
QVariant TConhecimentosTransporte::GetTransportadoraID() {
    return cdsDados.FieldByName(QStringLiteral("TRANSPORTADORA_ID")).Value();
}
Currency TConhecimentosTransporte::GetVrTotal() {
    return cdsDados.FieldByName(QStringLiteral("VR_TOTAL")).AsCurrency();
}
void TConhecimentosTransporte::SetDocumento(const QString& Valor) { Definir(cdsDados, "DOCUMENTO", Valor); }
void TConhecimentosTransporte::SetModelo(const QString& Valor) { Definir(cdsDados, "MODELO", Valor); }
void TConhecimentosTransporte::SetTransportadoraID(const QVariant& Valor) {
    Definir(cdsDados, "TRANSPORTADORA_ID", Valor);
}
void TConhecimentosTransporte::SetVrMercadoria(Currency Valor) {
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("VR_MERCADORIA")).SetAsCurrency(Valor);
}

void TConhecimentosTransporte::cdsDadosAfterOpen(TDataSet& DataSet) {
    FNovo = FExcluindo = false;
    FContadorItens = FContadorTitulos = 0;
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    static const TCodigoTexto rotulos[] = {
        {"DOCUMENTO", "No. Doc."},
        {"TRANSPORTADORA_ID", "Cód. Transp."},
        {"ARAZAOSOCIAL", "Nome Transp."},
        {"CFOP", "CFOP"},
        {"FRETE", "Frete"},
        {"SERIE", "Serie"},
        {"SUB_SERIE", "Sub-Série"},
        {"VEICULO_MARCA", "Marca Veículo"},
        {"VEICULO_PLACA", "Placa Veículo"},
        {"VEICULO_LOCAL", "Local Veículo"},
        {"VEICULO_UF", "UF Veículo"},
        {"RESPONSAVEL_SEGURO", "Resp. Seg."},
        {"NUMERO_APOLICE_SEGURO", "No. Apólice Seg."},
        {"NUMERO_AVERBACAO_SEGURO", "No. Averb. Seg."},
        {"NATUREZA_CARGA", "Natureza Carga"},
        {"DT_ATUAL", "Data Lan."},
        {"OBSERVACOES", "Observações"},
        {"CHAVE_ACESSO", "Chave de Acesso"},
        {"DT_PREST_SERVICO", "Data Prest. Serv."},
        {"MODELO", "Modelo"},
        {"DESC_MODELO", "Modelo"},
        {"TIPO", "Tipo"},
        {"DESC_TIPO", "Tipo"},
        {"SITUACAO", "Situação"},
        {"DESC_SITUACAO", "Situação"},
        {"MODAL", "Modal"},
        {"DESC_MODAL", "Modal"},
        {"TIPO_SERVICO", "Tipo de Serviço"},
        {"DESC_TIPO_SERVICO", "Tipo de Serviço"},
        {"CST", "CST"},
        {"PESO_MERCADORIA", "Peso Mercadoria"},
        {"PESO_AFERIDO_MERCADORIA", "Peso Aferido Merc."},
        {"CUBAGEM_MERCADORIA", "M3 Mercadoria"},
        {"QUANT_VOLUMES_MERCADORIA", "Qtde Vol."},
        {"PESO_FRETE", "Peso Frete"},
        {"VR_MERCADORIA", "Vr. Mercadoria"},
        {"VR_FRETE", "Vr. Frete"},
        {"VR_PEDAGIO", "Vr. Pedágio"},
        {"VR_GRIS", "Vr. GRIS"},
        {"VR_DESPACHO", "Vr. Despacho"},
        {"VR_ADM", "Vr. ADM"},
        {"VR_TAS", "Vr. TAS"},
        {"VR_DCE", "Vr. DCE"},
        {"VR_OUTROS", "Vr. Outros"},
        {"VR_SUBTOTAL", "Vr. SubTotal"},
        {"VR_BASE_CALCULO", "Vr. Base Cálculo"},
        {"ALIQUOTA_ICMS", "Aliq. ICMS"},
        {"VR_ICMS", "Vr. ICMS"},
        {"VR_TOTAL", "Vr. Total"},
        {"DT_AGENDAMENTO", "Data Agend."},
        {"DT_EMISSAO", "Data Emissão"}};
    for (const auto& r : rotulos)
        if (TField* f = DataSet.FindField(QString::fromLatin1(r.Codigo)))
            f->SetDisplayLabel(QString::fromUtf8(r.Texto));
    for (const char* c : Numericos)
        if (QLatin1String(c).startsWith(QLatin1String("VR_")))
            DataSet.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    DataSet.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).SetDisplayFormat(QStringLiteral("##0.00"));
    for (const char* c : {"DT_AGENDAMENTO", "DT_EMISSAO"})
        DataSet.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    DataSet.FieldByName(QStringLiteral("TRANSPORTADORA_ID")).OnChange = [this](TField&) { BuscarTransportadora(); };
    DataSet.FieldByName(QStringLiteral("CFOP")).OnChange = [this](TField&) { BuscarCFOP(); };
    LigarDetalhes();
    // The bound controls were filled before the formats above were set.
    DataSet.DisableControls();
    DataSet.EnableControls();
}

void TConhecimentosTransporte::LigarDetalhes() {
    TClientDataSet& itens = cdsDados.NestedDataSet(QStringLiteral("qryItens"));
    TClientDataSet& titulos = cdsDados.NestedDataSet(QStringLiteral("qryContasPagar"));
    if (cdsItens != &itens) {
        cdsItens = &itens;
        itens.AfterOpen = [](TDataSet& D) {
            static const TCodigoTexto rotulos[] = {
                {"DOCUMENTO", "No. Doc."},      {"SERIE", "Série"},     {"DESC_MODELO", "Modelo"},
                {"ASTATUS", "Status"},          {"ACODFORNECEDOR", "Cod. Forn."}, {"ANOMECLIENTE", "Nome"},
                {"DVENDA", "Data Emissao"},     {"VALOR_CONTABIL", "Vr. Contábil"}};
            for (const auto& Campo : D.Fields()) Campo->SetRequired(false);
            for (const auto& r : rotulos)
                D.FieldByName(QString::fromLatin1(r.Codigo)).SetDisplayLabel(QString::fromUtf8(r.Texto));
            D.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetDisplayFormat(QStringLiteral("00000"));
            D.FieldByName(QStringLiteral("VALOR_CONTABIL")).SetDisplayFormat(QStringLiteral(",0.00"));
            D.FieldByName(QStringLiteral("DVENDA")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
            D.FieldByName(QStringLiteral("MODELO")).SetVisible(false);
            for (const char* c : {"ID", "CONHECIMENTO_TRANSP_ID", "NOTA_ID"})
                D.FieldByName(QString::fromLatin1(c)).SetVisible(false);
        };
        itens.OnNewRecord = [this](TDataSet& D) {
            D.FieldByName(QStringLiteral("ID")).SetAsInteger(--FContadorItens);
        };
        // A note's link is written with its bill.
        itens.BeforeDelete = [this](TDataSet&) {
            if (!FExcluindo && cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
        };
        itens.BeforePost = [this](TDataSet& D) {
            if (!FExcluindo && cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
            BuscarNota(D);
        };
    }
    if (cdsContasPagar != &titulos) {
        cdsContasPagar = &titulos;
        titulos.AfterOpen = [](TDataSet& D) {
            static const TCodigoTexto rotulos[] = {
                {"DOCUMENTO", "No. Documento"}, {"DESDOBRAMENTO", "Desdobramento"}, {"TIPO_DOC", "Tipo Doc."},
                {"BANCO", "Banco"},             {"AGENCIA", "Agência"},             {"CONTA_NO", "No. Conta"},
                {"CHEQUE_NO", "No. Cheque"},    {"DATA_EMISSAO", "Data Emissão"},  {"DATA_VENCTO", "Data Vencto"},
                {"STATUS", "Status"},           {"VALOR_NOMINAL", "Vr. Nominal"},  {"OBSERVACAO", "Observação"},
                {"SITUACAO", "Situação"},       {"PRIORIDADE", "Prioridade"}};
            for (const auto& Campo : D.Fields()) Campo->SetRequired(false);
            for (const auto& r : rotulos)
                D.FieldByName(QString::fromLatin1(r.Codigo)).SetDisplayLabel(QString::fromUtf8(r.Texto));
            for (const char* c : {"ID", "FORNECEDOR_ID", "CONHECIMENTO_TRANSP_ID", "SITUACAO"})
                D.FieldByName(QString::fromLatin1(c)).SetVisible(false);
            D.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
            for (const char* c : {"DATA_EMISSAO", "DATA_VENCTO"})
                D.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        };
        titulos.OnNewRecord = [this](TDataSet& D) {
            D.FieldByName(QStringLiteral("TIPO_DOC")).SetAsString(QStringLiteral("B"));
            D.FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("A"));
            D.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(Currency());
            D.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("E"));
            D.FieldByName(QStringLiteral("PRIORIDADE")).SetAsString(QStringLiteral("1"));
            D.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(Now());
            D.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(Now());
            D.FieldByName(QStringLiteral("ID")).SetAsInteger(--FContadorTitulos);
        };
        titulos.BeforeDelete = itens.BeforeDelete;
        titulos.BeforePost = [this](TDataSet&) {
            if (!FExcluindo && cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
        };
    }
    for (TClientDataSet* d : {cdsItens, cdsContasPagar})
        if (d->Active() && d->AfterOpen) d->AfterOpen(*d);
}

void TConhecimentosTransporte::cdsDadosNewRecord(TDataSet& D) {
    FNovo = true;
    FExcluindo = false;
    FContadorItens = FContadorTitulos = 0;
    const TDateTime agora = Now();
    D.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    for (const char* c : {"DT_EMISSAO", "DT_ATUAL", "DT_AGENDAMENTO"})
        D.FieldByName(QString::fromLatin1(c)).SetAsDateTime(agora);
    D.FieldByName(QStringLiteral("FRETE")).SetAsInteger(0);
    D.FieldByName(QStringLiteral("MODAL")).SetAsString(QStringLiteral("01"));
    for (const char* c : Numericos) D.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
    D.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("00"));
    D.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("0"));
    D.FieldByName(QStringLiteral("TIPO_SERVICO")).SetAsString(QStringLiteral("0"));
    D.FieldByName(QStringLiteral("CST")).SetAsString(QString());
}

// The carrier's data shown with the bill; a code that is no carrier of the
// current company is named as such.
void TConhecimentosTransporte::BuscarTransportadora() {
    static const char* const campos[] = {"ARAZAOSOCIAL", "AFANTASIA", "AENDERECO", "ACIDADE", "COD_MUNICIPIO",
                                         "ABAIRRO",      "AUF",       "ACEP",      "ACGC",    "ACGF", "NNUMERO"};
    TDataSet& d = cdsDados;
    const QVariant codigo = d.FieldByName(QStringLiteral("TRANSPORTADORA_ID")).Value();
    for (const char* c : campos) d.FieldByName(QString::fromLatin1(c)).Clear();
    if (VarIsNull(codigo)) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "select f.arazaosocial, f.afantasia, f.aendereco, f.acidade, f.cod_municipio, f.abairro, f.auf, f.acep, "
        "f.nnumero, f.acgc, f.acgf, f.atipo, f.afone, f.acpf, f.arg from fornecedor f "
        "where f.acodfornecedor = :codigo and f.acodempresa = :acodempresa and f.atipocadastro = 'T'"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(VarToStr(codigo).toInt());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) {
        d.FieldByName(QStringLiteral("ARAZAOSOCIAL")).SetAsString(QStringLiteral("Transportadora não Cadastrada"));
        return;
    }
    for (const char* c : {"ARAZAOSOCIAL", "AFANTASIA", "AENDERECO", "ACIDADE", "COD_MUNICIPIO", "ABAIRRO", "AUF",
                          "ACEP"})
        d.FieldByName(QString::fromLatin1(c)).SetValue(q->GetFieldValue(QString::fromLatin1(c)));
    const bool juridica = VarToStr(q->GetFieldValue(QStringLiteral("ATIPO"))).trimmed() == u"J";
    d.FieldByName(QStringLiteral("ACGC")).SetValue(q->GetFieldValue(juridica ? QStringLiteral("ACGC")
                                                                             : QStringLiteral("ACPF")));
    d.FieldByName(QStringLiteral("ACGF")).SetValue(q->GetFieldValue(juridica ? QStringLiteral("ACGF")
                                                                             : QStringLiteral("ARG")));
    d.FieldByName(QStringLiteral("NNUMERO")).SetAsInteger(q->FieldByName(QStringLiteral("NNUMERO")).AsInteger());
}

void TConhecimentosTransporte::BuscarCFOP() {
    TDataSet& d = cdsDados;
    const QString cfop = Texto(d.FieldByName(QStringLiteral("CFOP")));
    if (cfop.isEmpty()) {
        d.FieldByName(QStringLiteral("DESC_CFOP")).Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select adescnatope from operacoes where cfop = replace(cast(:codigo as varchar(6)), '.', '')"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(cfop);
    q->Open();
    d.FieldByName(QStringLiteral("DESC_CFOP"))
        .SetAsString(q->IsEmpty() ? QStringLiteral("Não Cadastrado") : q->Fields()[0].AsString());
}

// The shown columns of a note row follow its nota_id.
void TConhecimentosTransporte::BuscarNota(TDataSet& Itens) {
    const QVariant id = Itens.FieldByName(QStringLiteral("NOTA_ID")).Value();
    for (const char* c : SoLeituraItens) Itens.FieldByName(QString::fromLatin1(c)).Clear();
    if (VarIsNull(id)) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select n.documento, n.serie, n.modelo, ") +
                        Caso("n.modelo", ModelosNota, "desc_modelo") +
                        QStringLiteral(", n.acodfornecedor, n.anomecliente, n.dvenda, n.valor_contabil, n.astatus "
                                       "from notas n where n.id = :nota_id"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(VarToStr(id).toInt());
    q->Open();
    if (q->IsEmpty()) {
        Itens.FieldByName(QStringLiteral("NOTA_ID")).Clear();
        return;
    }
    for (const char* c : SoLeituraItens)
        Itens.FieldByName(QString::fromLatin1(c)).SetValue(q->GetFieldValue(QString::fromLatin1(c)));
}

void TConhecimentosTransporte::LancarNota(const QString& Documento, const QString& Serie, int Fornecedor,
                                          const QString& Modelo) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "select id from notas where documento = :documento and serie = :serie and modelo = :modelo and "
        "acodfornecedor = :acodfornecedor and tipo = 'E'"));
    q->ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    q->ParamByName(QStringLiteral("serie")).SetAsString(Serie);
    q->ParamByName(QStringLiteral("modelo")).SetAsString(Modelo);
    q->ParamByName(QStringLiteral("acodfornecedor")).SetAsInteger(Fornecedor);
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Documento não cadastrado."));
    const int id = q->Fields()[0].AsInteger();
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    for (copia.First(); !copia.Eof(); copia.Next())
        if (copia.FieldByName(QStringLiteral("NOTA_ID")).AsInteger() == id)
            throw uAppCore::EValidationError(QStringLiteral("O documento já foi lançado."));
    cdsItens->Append();
    cdsItens->FieldByName(QStringLiteral("NOTA_ID")).SetAsInteger(id);
    cdsItens->Post();
}

Currency TConhecimentosTransporte::SomarValorContabil(TDataSet& DataSet) {
    Currency soma;
    TClientDataSet* cds = dynamic_cast<TClientDataSet*>(&DataSet);
    if (!cds) return soma;
    TClientDataSet copia;
    copia.CloneCursor(*cds, true);
    for (copia.First(); !copia.Eof(); copia.Next()) soma += copia.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    return soma;
}

Currency TConhecimentosTransporte::TotalNotas() { return SomarValorContabil(*cdsItens); }

Currency TConhecimentosTransporte::TotalTitulos() {
    Currency soma;
    TClientDataSet copia;
    copia.CloneCursor(*cdsContasPagar, true);
    for (copia.First(); !copia.Eof(); copia.Next()) soma += copia.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
    return soma;
}

void TConhecimentosTransporte::Validar() {
    TDataSet& d = cdsDados;
    const auto f = [&d](const char* c) -> TField& { return d.FieldByName(QString::fromLatin1(c)); };
    const auto erro = [](const char* Texto) { throw uAppCore::EValidationError(QString::fromUtf8(Texto)); };
    if (f("DOCUMENTO").IsNull()) erro("Informe o número do documento e tente novamente.");
    const int tamanho = VarToStr(f("DOCUMENTO").Value()).length();
    if (tamanho < 6 || tamanho > 9)
        erro("O formato do número do documento de ter 6 ou 9 caracteres, verifique e tente novamente.");
    if (!TCFOP::EhServicoTransporte(Texto(f("CFOP")).remove(u'.'))) erro("CFOP incompativel com o tipo de documento.");
    const QString modelo = Texto(f("MODELO"));
    if (!NaLista(modelo, "07,08,8B,09,10,11,26,27,57")) erro("Valor do campo modelo inválido");
    if (f("SERIE").IsNull()) erro("Valor do campo série inválido");
    if (!NaLista(Texto(f("FRETE")), "0,1,2,9")) erro("Valor do campo tipo de frete inválido");
    if (!NaLista(Texto(f("TIPO_SERVICO")), "0,1,2,3")) erro("Valor do campo tipo de serviço inválido");
    if (!NaLista(Texto(f("MODAL")), "01,02,03,04,05,06")) erro("Valor do campo modalidade inválido");
    if (!NaLista(Texto(f("SITUACAO")), "00,01,02,03,04,05,06,07,08")) erro("Valor do campo situação inválido");
    if (f("TRANSPORTADORA_ID").IsNull()) erro("Informe a transportadora e tente novamente.");
    if (f("DT_EMISSAO").IsNull()) erro("Informe a data da emissão do documento e tente novamente.");
    if (modelo == u"57") {
        if (CampoEmBranco(f("CHAVE_ACESSO"))) erro("Informe a chave de acesso e tente novamente.");
        IConsultaPtr uf = NovaConsultaNoContexto();
        uf->GetSQL().SetText(QStringLiteral("select acoduf from regioes where auf = :auf"));
        uf->ParamByName(QStringLiteral("auf")).SetAsString(Texto(f("AUF")));
        uf->Open();
        if (uf->IsEmpty() || Texto(uf->Fields()[0]).isEmpty())
            erro("O código da UF no cadastro de regiões não foi informado");
        const TChaveAcesso chave(Texto(f("CHAVE_ACESSO")));
        chave.Validar();
        chave.ValidarDataEmissao(f("DT_EMISSAO").AsDateTime());
        chave.ValidarCNPJ(Texto(f("ACGC")).remove(QRegularExpression(QStringLiteral("\\D"))));
        chave.ValidarModelo(modelo);
        chave.ValidarSerie(Texto(f("SERIE")).rightJustified(3, u'0'));
        chave.ValidarNumero(Texto(f("DOCUMENTO")).rightJustified(9, u'0'));
    }
    for (const char* c : Numericos)
        if (f(c).IsNull() || f(c).AsFloat() < 0)
            throw uAppCore::EValidationError(
                Format(QStringLiteral("Valor do campo %s inválido."), {f(c).DisplayLabel()}));
    if (f("VR_TOTAL").AsCurrency() <= ToleranciaDinheiro)
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Valor do campo %s inválido, Não pode ser zero."), {QStringLiteral("Vr. Total")}));
    ValidarContasPagar();
    if (cdsContasPagar->IsEmpty() &&
        Perguntar(QStringLiteral("Aviso: O contas a pagar não foi informado, deseja continuar mesmo assim"),
                  QStringLiteral("Contas a pagar"), MB_YESNO | MB_ICONINFORMATION) != IDYES)
        erro("Erro: Operação cancelada pelo usuário.");
    ValidarRateio();
}

void TConhecimentosTransporte::ValidarContasPagar() {
    TClientDataSet copia;
    copia.CloneCursor(*cdsContasPagar, true);
    const auto invalido = [this](const char* Campo, const TField& Valor) {
        // The copy's fields carry no display format of their own.
        const QString texto = Valor.IsNull() || QLatin1String(Campo) != QLatin1String("VALOR_NOMINAL")
                                  ? Valor.DisplayText()
                                  : FormatFloat(QStringLiteral("##,###,##0.00"), Valor.AsFloat());
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Erro: Valor do campo %s inválido: (%s)."),
                   {cdsContasPagar->FieldByName(QString::fromLatin1(Campo)).DisplayLabel(), texto}));
    };
    Currency soma;
    for (copia.First(); !copia.Eof(); copia.Next()) {
        const auto f = [&copia](const char* c) -> TField& { return copia.FieldByName(QString::fromLatin1(c)); };
        for (const char* c : {"DOCUMENTO", "DESDOBRAMENTO", "DATA_EMISSAO", "DATA_VENCTO"})
            if (CampoEmBranco(f(c))) invalido(c, f(c));
        if (Trunc(f("DATA_VENCTO").AsDateTime()) < Trunc(f("DATA_EMISSAO").AsDateTime()))
            throw uAppCore::EValidationError(
                QStringLiteral("Erro: A data de emissão não pode ser maior do que a data de vencimento."));
        if (f("VALOR_NOMINAL").IsNull() || f("VALOR_NOMINAL").AsCurrency() < Currency())
            invalido("VALOR_NOMINAL", f("VALOR_NOMINAL"));
        if (Texto(f("TIPO_DOC")) == u"C" &&
            (CampoEmBranco(f("BANCO")) || CampoEmBranco(f("AGENCIA")) || CampoEmBranco(f("CONTA_NO")) || CampoEmBranco(f("CHEQUE_NO"))))
            throw uAppCore::EValidationError(
                QStringLiteral("Erro: Um cheque deve ter o número do banco, agência, conta e cheque."));
        if (!CampoEmBranco(f("BANCO")) && !ExisteChave(QStringLiteral("bancos"), QStringLiteral("acodbanco"), Texto(f("BANCO"))))
            throw uAppCore::EValidationError(
                Format(QStringLiteral("Banco (%s) não cadastrado, cadastre e tente novamente."), {Texto(f("BANCO"))}));
        soma = soma + f("VALOR_NOMINAL").AsCurrency();
    }
    if (!copia.IsEmpty() &&
        Modulo(soma - cdsDados.FieldByName(QStringLiteral("VR_TOTAL")).AsCurrency()) > ToleranciaDinheiro &&
        Perguntar(QStringLiteral("O valor total dos titulos nao correspondem ao valor total do documento, deseja "
                                 "continuar mesmo assim?."),
                  QStringLiteral("Validar Dados"), MB_YESNO | MB_ICONINFORMATION) != IDYES)
        throw EAbort();
}

void TConhecimentosTransporte::VerificarTituloExistente(int Fornecedor, const QString& Documento,
                                                        const QString& Desdobramento, const QVariant& IgnorarID) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from contaspagar where fornecedor_id = :fornecedor_id and "
                                       "documento = :documento and desdobramento = :desdobramento and id <> :id"));
    q->ParamByName(QStringLiteral("fornecedor_id")).SetAsInteger(Fornecedor);
    q->ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    q->ParamByName(QStringLiteral("desdobramento")).SetAsString(Desdobramento);
    q->ParamByName(QStringLiteral("id")).SetAsInteger(VarIsNull(IgnorarID) ? 0 : VarToStr(IgnorarID).toInt());
    q->Open();
    if (q->Fields()[0].AsInteger() > 0)
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Já existe um documento de contas a pagar cadastrado para esse transportador: "
                                  "\r\nNo Doc.: %s/%s \r\nVerifique e tente novamente."),
                   {Documento, Desdobramento}));
}

// What the share would divide by: the notes' total, each note's accounting
// value and each line's quantity in stock units.
void TConhecimentosTransporte::ValidarRateio() {
    if (Texto(cdsDados.FieldByName(QStringLiteral("FRETE"))) != u"1" || cdsItens->IsEmpty()) return;
    if (TotalNotas() == Currency())
        throw uAppCore::EValidationError(
            QStringLiteral("O valor contábil das notas do conhecimento é zero; o frete não pode ser rateado."));
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from notas_items where nota_id = :nota_id and "
                                       "coalesce(nqtde, 0) * coalesce(nunid_trans, 0) = 0"));
    for (copia.First(); !copia.Eof(); copia.Next()) {
        const QString doc = Texto(copia.FieldByName(QStringLiteral("DOCUMENTO")));
        if (Modulo(copia.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency()) <= ToleranciaDinheiro)
            throw uAppCore::EValidationError(
                Format(QStringLiteral("O valor contábil da nota %s é zero; o frete não pode ser rateado."), {doc}));
        q->Close();
        q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(copia.FieldByName(QStringLiteral("NOTA_ID")).AsInteger());
        q->Open();
        if (q->Fields()[0].AsInteger() > 0)
            throw uAppCore::EValidationError(Format(
                QStringLiteral("A nota %s tem item com quantidade zero; o frete não pode ser rateado."), {doc}));
    }
}

void TConhecimentosTransporte::Delete() {
    if (cdsDados.IsEmpty()) return;
    FExcluindo = true;
    FNovo = false;
    try {
        for (TClientDataSet* d : {cdsItens, cdsContasPagar}) {
            d->First();
            while (!d->IsEmpty()) d->Delete();
        }
        cdsDados.Delete();
    } catch (...) {
        FExcluindo = false;
        throw;
    }
}

int TConhecimentosTransporte::ApplyUpdates() {
    for (TClientDataSet* d : {cdsItens, cdsContasPagar})
        if (d && EmEdicao(*d)) d->Post();
    if (EmEdicao(cdsDados)) cdsDados.Post();
    if (!FExcluindo) Validar();
    FFreteAntes.clear();
    FNotasAntes.clear();
    FIdAplicado = cdsDados.FieldByName(QStringLiteral("ID")).AsInteger();
    if (!cdsDados.FieldByName(QStringLiteral("ID")).IsNull()) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select ct.frete, i.nota_id from conhecimento_transp ct left join "
                                           "conhecimento_transp_items i on (i.conhecimento_transp_id = ct.id) "
                                           "where ct.id = :id order by i.id"));
        q->ParamByName(QStringLiteral("id")).SetAsInteger(FIdAplicado);
        for (q->Open(); !q->Eof(); q->Next()) {
            FFreteAntes = Texto(q->Fields()[0]);
            if (!q->Fields()[1].IsNull()) FNotasAntes << q->Fields()[1].AsInteger();
        }
    }
    const bool excluindo = FExcluindo;
    FGravando = true;
    const auto fim = qScopeGuard([this] {
        FGravando = false;
        FExcluindo = false;
    });
    const int falhas = TDataSetBizObj::ApplyUpdates();
    if (falhas == 0 && !excluindo) RedistribuirFrete();
    if (falhas == 0) FNovo = false;
    return falhas;
}

void TConhecimentosTransporte::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS,
                                                          TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                                          bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (&SourceDS == &qryItens)
        AplicarNota(DeltaDS, UpdateKind);
    else if (&SourceDS == &qryContasPagar)
        AplicarTitulo(DeltaDS, UpdateKind);
    else
        AplicarCabecalho(DeltaDS, UpdateKind);
}

int TConhecimentosTransporte::ProximoId(const char* Gerador) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(QLatin1String(Gerador)));
    q->Open();
    return q->Fields()[0].AsInteger();
}

void TConhecimentosTransporte::AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    TField& id = DeltaDS.FieldByName(QStringLiteral("ID"));
    FDocumentoAplicado = VarToStr(DeltaDS.FieldByName(QStringLiteral("DOCUMENTO")).Value()).trimmed();
    if (UpdateKind == ukInsert) {
        if (VarIsNull(id.Value()) || VarIsClear(id.Value()))
            id.SetNewValue(ProximoId("gen_conhecimento_transp_id"));
        FIdAplicado = id.Value().toInt();
        return;
    }
    FIdAplicado = id.OldValue().toInt();
    if (UpdateKind == ukDelete)
        GravarLogSistemaNaTransacao(
            QStringLiteral("Conhecimento de Transporte Excluído - ") +
                Format(QStringLiteral("No. Documento: %.6d"),
                       {VarToStr(DeltaDS.FieldByName(QStringLiteral("DOCUMENTO")).OldValue()).toInt()}),
            3, *qryDados.Transaction());
}

void TConhecimentosTransporte::AplicarNota(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    if (TDeltaDataSet* mestre = DeltaDS.Master()) {
        const QVariant id = mestre->FieldByName(QStringLiteral("ID")).Value();
        if (!VarIsNull(id) && !VarIsClear(id)) FIdAplicado = id.toInt();
    }
    if (UpdateKind == ukInsert) {
        TField& id = DeltaDS.FieldByName(QStringLiteral("ID"));
        if (VarIsNull(id.Value()) || VarIsClear(id.Value()) || id.Value().toInt() < 0)
            id.SetNewValue(ProximoId("gen_conhecimento_transp_it_id"));
        DeltaDS.FieldByName(QStringLiteral("CONHECIMENTO_TRANSP_ID")).SetNewValue(FIdAplicado);
    } else if (UpdateKind == ukDelete) {
        EstornarFreteDoCusto(DeltaDS.FieldByName(QStringLiteral("NOTA_ID")).OldValue().toInt());
    }
}

void TConhecimentosTransporte::AplicarTitulo(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    const auto f = [&DeltaDS](const char* c) -> TField& { return DeltaDS.FieldByName(QString::fromLatin1(c)); };
    const auto antigo = [&f](const char* c) { return VarToStr(f(c).OldValue()).trimmed(); };
    int transportadora = 0;
    if (TDeltaDataSet* mestre = DeltaDS.Master()) {
        transportadora = mestre->FieldByName(QStringLiteral("TRANSPORTADORA_ID")).Value().toInt();
        const QVariant id = mestre->FieldByName(QStringLiteral("ID")).Value();
        if (!VarIsNull(id) && !VarIsClear(id)) FIdAplicado = id.toInt();
    }
    const QString doc = Texto(f("DOCUMENTO"));
    const QString desd = Texto(f("DESDOBRAMENTO"));
    if (UpdateKind == ukInsert) {
        VerificarTituloExistente(transportadora, doc, desd);
        TField& id = f("ID");
        if (VarIsNull(id.Value()) || VarIsClear(id.Value()) || id.Value().toInt() < 0)
            id.SetNewValue(ProximoId("cp_idgen"));
        f("CONHECIMENTO_TRANSP_ID").SetNewValue(FIdAplicado);
        f("FORNECEDOR_ID").SetNewValue(transportadora);
        // The payables module lists titles by company: the bill's go to the
        // company that typed them.
        f("ACODEMPRESA").SetNewValue(CodigoEmpresaAtual());
        std::unique_ptr<TContas> conta = TContasPagar::ObterContaFornecedor(transportadora, true, Ctx);
        conta->Direito = QStringLiteral("LAN_CONHE_TRANS");
        f("CONTA_ID").SetNewValue(conta->GetID());
        conta->Creditar(Format(QString::fromUtf8("CP CT Nº %s/%s"), {doc, desd}), Usuario(),
                        f("VALOR_NOMINAL").AsCurrency(), Now(), QVariant(), QVariant());
        return;
    }
    const int credor = VarToStr(f("FORNECEDOR_ID").OldValue()).toInt();
    IConsultaPtr nome = NovaConsultaNoContexto();
    nome->GetSQL().SetText(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :c"));
    nome->ParamByName(QStringLiteral("c")).SetAsInteger(credor);
    nome->Open();
    const QString nomeCredor = nome->IsEmpty() ? QString() : Texto(nome->Fields()[0]);
    const double valorAntigo = Numero(f("VALOR_NOMINAL").OldValue());
    const auto logTitulo = [this](const QString& Texto, int Tipo) {
        GravarLogSistemaNaTransacao(Texto, Tipo, *qryDados.Transaction());
    };
    if (UpdateKind == ukDelete) {
        if (auto conta = TContasPagar::ObterContaFornecedor(credor, false, Ctx)) {
            conta->Direito = QStringLiteral("LAN_CONHE_TRANS");
            conta->Debitar(Format(QString::fromUtf8("CP CT EXCLUIDO Nº %s/%s"), {antigo("DOCUMENTO"),
                                                                                 antigo("DESDOBRAMENTO")}),
                           Usuario(), Currency(valorAntigo), Now(), QVariant(), QVariant());
        }
        logTitulo(Format(QString::fromUtf8("Titulo Excluído: N° Doc: %s Credor: %s - %s  Emissão: %s  Vencto: %s   "
                                           "Valor: R$ %8.2f"),
                         {antigo("DOCUMENTO"), QString::number(credor), nomeCredor, Data(f("DATA_EMISSAO").OldValue()),
                          Data(f("DATA_VENCTO").OldValue()), valorAntigo}),
                  3);
        return;
    }
    if (VarToStr(f("STATUS").Value()).trimmed() == u"B") {
        Perguntar(QStringLiteral("Não é possível alterar um título já baixado"), QStringLiteral("Alterar Título"),
                  MB_OK | MB_ICONWARNING);
        throw EAbort();
    }
    // The title being changed is no repetition of itself.
    VerificarTituloExistente(transportadora ? transportadora : credor, doc, desd, f("ID").OldValue());
    const QString docAntigo = antigo("DOCUMENTO") + u'/' + antigo("DESDOBRAMENTO");
    if (Alterado(f("VALOR_NOMINAL"))) {
        const double novo = Numero(f("VALOR_NOMINAL").Value());
        if (auto conta = TContasPagar::ObterContaFornecedor(credor, false, Ctx)) {
            conta->Direito = QStringLiteral("LAN_CONHE_TRANS");
            const double diferenca = novo - valorAntigo;
            const QString texto = Format(QString::fromUtf8("CORR VALOR DOC Nº %s/%s"),
                                         {antigo("DOCUMENTO"), antigo("DESDOBRAMENTO")});
            if (diferenca > 0.0001)
                conta->Creditar(texto, Usuario(), Currency(diferenca), Now(), QVariant(), QVariant());
            else if (diferenca < -0.0001)
                conta->Debitar(texto, Usuario(), Currency(-diferenca), Now(), QVariant(), QVariant());
            logTitulo(Format(QString::fromUtf8("Titulo Alterado (Valor): N° Doc: %s Credor: %s - %s  Emissão: %s  "
                                               "Vencto: %s Valor: de R$ %s para R$ %s"),
                             {antigo("DOCUMENTO"), QString::number(credor), nomeCredor,
                              Data(f("DATA_EMISSAO").OldValue()), Data(f("DATA_VENCTO").OldValue()),
                              ValorBR(valorAntigo), ValorBR(novo)}),
                      3);
        }
    }
    static const TCodigoTexto colunas[] = {
        {"DOCUMENTO", "Título CP Alterado (Documento) "},     {"DESDOBRAMENTO", "Título CP Alterado (Desdobramento) "},
        {"BANCO", "Título CP Alterado (Banco) "},             {"AGENCIA", "Título CP Alterado (Agencia) "},
        {"CONTA_NO", "Título CP Alterado (Conta) "},          {"CHEQUE_NO", "Título CP Alterado (Cheque) "},
        {"DATA_EMISSAO", "Título CP Alterado (Emissão) "},    {"DATA_VENCTO", "Título CP Alterado (Vencimento) "},
        {"OBSERVACAO", "Título CP Alterado (Observação) "},   {"SITUACAO", "Título CP Alterado (Situação) "},
        {"PRIORIDADE", "Título CP Alterado (Prioridade) "},   {"CATEGORIA_ID", "Título CP Alterado (Categoria) "},
        {"TIPO_DOC", "Título CP Alterado (Tipo de Documento) "}};
    for (const auto& c : colunas) {
        if (!Alterado(f(c.Codigo))) continue;
        const bool data = QLatin1String(c.Codigo).startsWith(QLatin1String("DATA_"));
        auto mostrar = [&](const QVariant& v) -> QString {
            if (data) return Data(v);
            const QString t = VarToStr(v).trimmed();
            if (QLatin1String(c.Codigo) == QLatin1String("PRIORIDADE")) {
                const QString n = TextoDe(Prioridades, t);
                return n.isEmpty() ? QStringLiteral("*ERRO*") : n;
            }
            if (QLatin1String(c.Codigo) == QLatin1String("TIPO_DOC")) {
                const QString n = TextoDe(TiposDoc, t);
                return n.isEmpty() ? QStringLiteral("*ERRO*") : n;
            }
            return t;
        };
        logTitulo(QString::fromUtf8(c.Texto) +
                      Format(QString::fromUtf8("N° Doc: %s  Fornecedor: %s Valor: R$ %s  -  de (%s) para (%s)"),
                             {docAntigo, QString::asprintf("%.5d", credor) + u'-' + nomeCredor, ValorBR(valorAntigo),
                              mostrar(f(c.Codigo).OldValue()), mostrar(f(c.Codigo).Value())}),
                  4);
    }
}

void TConhecimentosTransporte::RedistribuirFrete() {
    if (FIdAplicado <= 0) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select ct.frete, i.nota_id from conhecimento_transp ct left join "
                                       "conhecimento_transp_items i on (i.conhecimento_transp_id = ct.id) "
                                       "where ct.id = :id order by i.id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(FIdAplicado);
    QString frete;
    QList<int> notas;
    for (q->Open(); !q->Eof(); q->Next()) {
        frete = Texto(q->Fields()[0]);
        if (!q->Fields()[1].IsNull()) notas << q->Fields()[1].AsInteger();
    }
    // A stored bill that carried freight gives its old shares back first, so
    // that a new total, rate or set of notes is spread afresh.
    if (FFreteAntes == u"1")
        for (int n : FNotasAntes)
            if (notas.contains(n)) EstornarFreteDoCusto(n);
    if (frete == u"1")
        for (int n : notas) RatearFreteNoCusto(n);
}

void TConhecimentosTransporte::RatearFreteNoCusto(int NotaID) {
    IConsultaPtr nota = NovaConsultaNoContexto();
    nota->GetSQL().SetText(QStringLiteral("select tipo, valor_contabil, acodempresa from notas where id = :id"));
    nota->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    nota->Open();
    if (nota->IsEmpty() || Texto(nota->Fields()[0]) != u"E")
        throw uAppCore::ERecNotFoundError(QStringLiteral("Nota não encontrada."));
    const Currency vnf = nota->Fields()[1].AsCurrency();
    const QString empresa = Texto(nota->Fields()[2]);

    IConsultaPtr ct = NovaConsultaNoContexto();
    ct->GetSQL().SetText(QStringLiteral(
        "select ct.vr_total, ct.aliquota_icms, ct.documento, (select sum(n.valor_contabil) from "
        "conhecimento_transp_items i inner join notas n on (n.id = i.nota_id) where i.conhecimento_transp_id = "
        "ct.id and n.tipo = 'E') from conhecimento_transp ct where ct.id = :id"));
    ct->ParamByName(QStringLiteral("id")).SetAsInteger(FIdAplicado);
    ct->Open();
    const Currency vct = ct->Fields()[0].AsCurrency();
    const double aliquota = ct->Fields()[1].AsFloat();
    const Currency s = ct->Fields()[3].AsCurrency();
    const QString documento = Texto(ct->Fields()[2]);
    if (Modulo(s) <= ToleranciaDinheiro || Modulo(vnf) <= ToleranciaDinheiro)
        throw uAppCore::EValidationError(
            QStringLiteral("O valor contábil das notas do conhecimento é zero; o frete não pode ser rateado."));
    // This note's share of the bill, from the exact amounts, kept to four
    // places as the lines' shares are taken from it.
    const Currency fnf = Proporcao(vct, vnf, s, TRegraDinheiro::ABNT, 4);

    IConsultaPtr itens = NovaConsultaNoContexto();
    itens->GetSQL().SetText(QStringLiteral(
        "select id, acodproduto, coalesce(nqtde, 0) * coalesce(nunid_trans, 0), coalesce(nvalorliquido, 0) + "
        "coalesce(vr_frete, 0) + coalesce(vr_seguro, 0) + coalesce(vr_despesas, 0) + coalesce(nvaloripi, 0) + "
        "coalesce(vr_icms_st, 0) from notas_items where nota_id = :id order by nvalorliquido, id"));
    itens->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    itens->Open();
    struct TLinha {
        int Id;
        QString Produto;
        double Unidades;
        Currency Base;
    };
    QList<TLinha> linhas;
    for (; !itens->Eof(); itens->Next())
        linhas.push_back({itens->Fields()[0].AsInteger(), Texto(itens->Fields()[1]), itens->Fields()[2].AsFloat(),
                          itens->Fields()[3].AsCurrency()});

    // Prepared once for the object: a bill's notes run them line after line.
    if (!FCustoRateio) {
        FCustoRateio = NovaConsultaNoContexto();
        // Only the note's company buys the goods: the same code in another
        // company is another product.
        FCustoRateio->GetSQL().SetText(QStringLiteral(
            "update produtos set nprecocusto = coalesce(nprecocusto, 0) + :vr_frete_unit, nfrete = :nfrete, "
            "npercicmsfrete = :npercicmsfrete where acodproduto = :acodproduto and acodempresa = :acodempresa and "
            "tipoproduto not in ('2','3')"));
        FParteRateio = NovaConsultaNoContexto();
        FParteRateio->GetSQL().SetText(QStringLiteral("update notas_items set vr_frete_ct = :v where id = :id"));
    }
    IConsultaPtr& custo = FCustoRateio;
    IConsultaPtr& linha = FParteRateio;
    Currency r;
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinha& l = linhas[i];
        if (std::fabs(l.Unidades) <= Tolerancia / 10)
            throw uAppCore::EValidationError(Format(
                QStringLiteral("A nota tem item com quantidade zero; o frete não pode ser rateado. Produto: %s"),
                {l.Produto}));
        Currency a;
        if (i == linhas.size() - 1) {
            a = ArredondarDinheiroABNT(fnf - r, 2);
        } else {
            a = Proporcao(fnf, l.Base, vnf, TRegraDinheiro::TruncarComFolga);
            r += a;
        }
        // The unit's freight and the note's share of it are rates.
        const double u = a.ToDouble() / l.Unidades;
        const double perc = double(a.Units()) / double(vnf.Units()) * 100;
        if (u < -Tolerancia)
            throw uAppCore::EValidationError(
                Format(QStringLiteral("O valor do frete não pode ser negativo. Valor: %.4f"), {u}));
        linha->ParamByName(QStringLiteral("v")).SetAsCurrency(a);
        linha->ParamByName(QStringLiteral("id")).SetAsInteger(l.Id);
        linha->Execute();
        custo->ParamByName(QStringLiteral("vr_frete_unit")).SetAsFloat(u);
        custo->ParamByName(QStringLiteral("nfrete")).SetAsFloat(perc);
        custo->ParamByName(QStringLiteral("npercicmsfrete")).SetAsFloat(aliquota);
        custo->ParamByName(QStringLiteral("acodproduto")).SetAsString(l.Produto);
        custo->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        custo->Execute();
        if (ILoggerPtr log = GetLogger()) {
            auto detalhes = std::make_shared<TBundle>();
            detalhes->SetString(QStringLiteral("num_ct"), documento);
            detalhes->SetString(QStringLiteral("produto"), l.Produto);
            const std::pair<const char*, double> numeros[] = {
                {"vr_total_nf", vnf.ToDouble()},
                {"vr_total_ct", vct.ToDouble()},
                {"vr_frete_para_esta_nf", fnf.ToDouble()},
                {"vr_frete_total", a.ToDouble()},
                {"vr_frete_unit", u},
                {"perc_frete", perc},
                {"perc_icms_frete", aliquota}};
            for (const auto& [chave, valor] : numeros) detalhes->SetFloat(QLatin1String(chave), valor);
            log->Debug(QStringLiteral("Alteração do custo do produto"), detalhes);
        }
    }
}

void TConhecimentosTransporte::EstornarFreteDoCusto(int NotaID) {
    IConsultaPtr nota = NovaConsultaNoContexto();
    nota->GetSQL().SetText(QStringLiteral("select tipo, acodempresa from notas where id = :id"));
    nota->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    nota->Open();
    if (nota->IsEmpty() || Texto(nota->Fields()[0]) != u"E")
        throw uAppCore::ERecNotFoundError(QStringLiteral("Nota não encontrada"));
    const QString empresa = Texto(nota->Fields()[1]);
    IConsultaPtr custo = NovaConsultaNoContexto();
    custo->GetSQL().SetText(QStringLiteral(
        "update produtos p set p.nprecocusto = coalesce(p.nprecocusto, 0) - (select i.vr_frete_ct / "
        "(i.nqtde * i.nunid_trans) from notas_items i where i.id = :id) where p.acodproduto = :acodproduto and "
        "p.acodempresa = :acodempresa and p.tipoproduto not in ('2','3')"));
    IConsultaPtr itens = NovaConsultaNoContexto();
    itens->GetSQL().SetText(QStringLiteral(
        "select id, acodproduto from notas_items where nota_id = :id and coalesce(vr_frete_ct, 0) <> 0 and "
        "coalesce(nqtde, 0) * coalesce(nunid_trans, 0) <> 0"));
    itens->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    for (itens->Open(); !itens->Eof(); itens->Next()) {
        custo->ParamByName(QStringLiteral("id")).SetAsInteger(itens->Fields()[0].AsInteger());
        custo->ParamByName(QStringLiteral("acodproduto")).SetAsString(Texto(itens->Fields()[1]));
        custo->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        custo->Execute();
        if (ILoggerPtr log = GetLogger()) {
            auto detalhes = std::make_shared<TBundle>();
            detalhes->SetString(QStringLiteral("num_ct"), FDocumentoAplicado);
            detalhes->SetString(QStringLiteral("produto"), Texto(itens->Fields()[1]));
            log->Debug(QStringLiteral("Alteração do custo do produto (Exclusão do CT)"), detalhes);
        }
    }
    IConsultaPtr zera = NovaConsultaNoContexto();
    zera->GetSQL().SetText(QStringLiteral("update notas_items set vr_frete_ct = 0 where nota_id = :id"));
    zera->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    zera->Execute();
}
