#include "dmFormasPgto.h"

#include "uSQLNegocio.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uQD_Proc.h>

#include <QScopeGuard>

#include <memory>

TFormasPgto* FormasPgto = nullptr;

namespace dmFormasPgto_impl {

const QString CondicaoSemSistema = QStringLiteral("bin_and(f.flags, 2) = 0");

const QString Campos = QStringLiteral("f.*, c.anome nome_adm, b.codigo cod_bandeira, b.descricao descr_bandeira ");
const QString Tabelas = QStringLiteral(
    "formas_pgto f left join cliente c on (f.adm_cartao_id = c.acodcliente) left join cartoes_bandeiras b on "
    "(f.bandeira_id = b.id)");

// The columns the insert and update write; the three editing aids of the
// joins are never sent.
const QStringList Colunas = QStringLiteral(
                                "CODIGO ID DESCRICAO FLAGS TIPO_DOC A_VISTA PGT_FUT CARTAO DEBITO PIX IS_CASH LINATIVO "
                                "PERMITE_TEF PERMITE_TROCO E_DEPOSITO_EM_CONTA E_RESSARCIVEL PODE_EMITIR_ROMANEIO "
                                "SISTEMA NPRZMEDMIN NPRZMEDMAX NIOF NDESCONTO_MAX ACODNFCE ACODCFE ADM_CARTAO_ID "
                                "BANDEIRA_ID")
                                .split(u' ');

// The NF-e tPag code table; the CF-e takes the same codes.
const QStringList CodigosFiscais = QStringLiteral("01 02 03 04 05 10 11 12 13 14 15 16 17 18 19 20 21 22 90 99")
                                       .split(u' ');

void Recusar(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

void ValidarNaoNegativo(TField& Campo) {
    if (Campo.IsNull()) Recusar(Format(QStringLiteral("Campo requerido: (%s)"), {Campo.DisplayLabel()}));
    if (Campo.AsFloat() < 0)
        Recusar(Format(QString::fromUtf8("Não são permitidos números negativos neste campo: (%s)"),
                       {Campo.DisplayLabel()}));
}

void ValidarCodigoFiscal(TField& Campo) {
    const QString codigo = Campo.AsString();
    // An empty code is the new-row default: the note builder names the form
    // that lacks it.
    if (!codigo.isEmpty() && !CodigosFiscais.contains(codigo))
        Recusar(QString::fromUtf8("O código informado é inválido, verifique e tente novamente"));
}

bool TipoDocValido(const QString& Tipo) {
    return !Tipo.isEmpty() && NomeTipoDocumento(Tipo) != QStringLiteral("*ERRO*");
}

}  // namespace dmFormasPgto_impl

TFormasPgto::TFormasPgto(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    using namespace dmFormasPgto_impl;
    qryDados.SQL().SetText(QStringLiteral("select ") + Campos + QStringLiteral("from ") + Tabelas);
    qryDados.Campos = Campos;
    qryDados.Tabelas = Tabelas;
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("FORMAS_PGTO"), Colunas, QStringLiteral("CODIGO"));
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("select ") + Campos + QStringLiteral("from ") + Tabelas +
                                      QStringLiteral(" where f.codigo = :codigo"));
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TFormasPgto::~TFormasPgto() {
    qryDados.OnNewRecord = nullptr;
    qryDados.AfterOpen = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TFormasPgto::FindByKey(const QVariant& Key) {
    using namespace dmFormasPgto_impl;
    QStringList condicoes;
    if (OcultarSistema) condicoes << CondicaoSemSistema;
    if (VarIsNull(Key)) return AbrirComCondicoes(condicoes << QStringLiteral("f.codigo is null"));
    // A typed code longer than the column finds nothing instead of raising.
    const QString codigo = VarToStr(Key);
    condicoes << QStringLiteral("f.codigo = ") + ParametroTexto(QStringLiteral("codigo"), codigo);
    return AbrirComCondicoes(condicoes, {{QStringLiteral("codigo"), codigo}});
}

bool TFormasPgto::FindAll(const QString& Ordem, int Flags) {
    using namespace dmFormasPgto_impl;
    QStringList condicoes;
    QVariantMap parametros;
    if (Flags != -1) {
        condicoes << QStringLiteral("bin_and(f.flags, :flags) <> 0");
        parametros.insert(QStringLiteral("flags"), Flags);
    }
    if (SomenteAtivos) condicoes << QStringLiteral("f.linativo = 'F'");
    if (OcultarSistema) condicoes << CondicaoSemSistema;
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes(condicoes, parametros);
}

bool TFormasPgto::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("FORMAS_PGTO"), QStringLiteral("CODIGO"), VarToStr(Key));
}

QString TFormasPgto::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsString(); }

QString TFormasPgto::GetDescricao() { return FieldByName(QStringLiteral("descricao")).AsString(); }

bool TFormasPgto::GetInativo() { return Marcado("linativo"); }

bool TFormasPgto::TemFlag(int Mascara) { return (FieldByName(QStringLiteral("flags")).AsInteger() & Mascara) != 0; }

bool TFormasPgto::Marcado(const char* Campo) { return FieldByName(QLatin1String(Campo)).AsString() == u"T"; }

bool TFormasPgto::EDoSistema() { return TemFlag(FlagSistema); }

bool TFormasPgto::EAVista() { return TemFlag(FlagAVista); }

bool TFormasPgto::ECartao() { return TemFlag(FlagCartao); }

QString TFormasPgto::GetTipoDoc() {
    const QString tipo = FieldByName(QStringLiteral("tipo_doc")).AsString();
    return tipo.isEmpty() ? QStringLiteral("O") : tipo;
}

bool TFormasPgto::GetPermiteTEF() { return Marcado("permite_tef"); }

QString TFormasPgto::GetCodigoNFCe() { return FieldByName(QStringLiteral("acodnfce")).AsString(); }

bool TFormasPgto::FormaEAVista(const QString& Codigo) {
    auto formas = std::make_unique<TFormasPgto>();
    if (!formas->FindByKey(Codigo)) throw uAppCore::ERecNotFoundError(QStringLiteral("Forma de Pagamento"), Codigo);
    return formas->EAVista();
}

int TFormasPgto::AlterarBit(int Valor, int Bit, bool Ligar) {
    const int mascara = 1 << Bit;
    return Ligar ? (Valor | mascara) : (Valor & ~mascara);
}

QString TFormasPgto::ProximoCodigo() {
    const QString semCodigo = QString::fromUtf8("Não foi possível obter o novo código da forma de pagamento.");
    // Every code is read at once: the system forms sit anywhere, and codes
    // compare as numbers ("1" written by an old program is below "09").
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select f.codigo, f.flags from formas_pgto f where f.codigo is not null"));
    q->Open();
    QList<int> usados;
    int maior = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int codigo = StrToIntDef(q->Fields()[0].AsString().trimmed(), -1);
        if (codigo < 0) continue;
        usados << codigo;
        if ((q->Fields()[1].AsInteger() & FlagSistema) == 0) maior = std::max(maior, codigo);
    }
    int codigo = maior + 1;
    while (usados.contains(codigo)) ++codigo;
    if (codigo > 99) throw uAppCore::ERecNotFoundError(semCodigo);
    return Format(QStringLiteral("%.2d"), {codigo});
}

void TFormasPgto::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("flags")).SetAsInteger(FlagNovo);
    DataSet.FieldByName(QStringLiteral("tipo_doc")).SetAsString(QStringLiteral("O"));
    for (const char* campo : {"a_vista", "pgt_fut", "cartao", "debito", "pix", "is_cash", "linativo", "permite_tef",
                              "permite_troco", "e_deposito_em_conta", "e_ressarcivel", "pode_emitir_romaneio",
                              "sistema"})
        DataSet.FieldByName(QLatin1String(campo)).SetAsString(QStringLiteral("F"));
    DataSet.FieldByName(QStringLiteral("nprzmedmin")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("nprzmedmax")).SetAsInteger(30);
    DataSet.FieldByName(QStringLiteral("niof")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("ndesconto_max")).SetAsFloat(0);
}

void TFormasPgto::qryDadosAfterOpen(TDataSet& DataSet) {
    using namespace dmFormasPgto_impl;
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
    for (const char* campo : {"nprzmedmin", "nprzmedmax"})
        DataSet.FieldByName(QLatin1String(campo)).OnValidate = ValidarNaoNegativo;
    for (const char* campo : {"niof", "ndesconto_max"})
        DataSet.FieldByName(QLatin1String(campo)).OnValidate = TValidadorCampos::ValidarPercentual;
    for (const char* campo : {"acodcfe", "acodnfce"})
        DataSet.FieldByName(QLatin1String(campo)).OnValidate = ValidarCodigoFiscal;
    DataSet.FieldByName(QStringLiteral("bandeira_id")).OnChange = [this](TField& F) { BandeiraIdChange(F); };
    DataSet.FieldByName(QStringLiteral("cod_bandeira")).OnChange = [this](TField& F) { CodBandeiraChange(F); };
    // The five ticks keep their bits of FLAGS in step.
    const struct {
        const char* Campo;
        int Bit;
    } bits[] = {{"a_vista", 2}, {"pgt_fut", 3}, {"cartao", 4}, {"debito", 5}, {"pix", 6}};
    for (const auto& b : bits)
        DataSet.FieldByName(QLatin1String(b.Campo)).OnChange = [&DataSet, bit = b.Bit](TField& F) {
            TField& flags = DataSet.FieldByName(QStringLiteral("flags"));
            flags.SetAsInteger(AlterarBit(flags.AsInteger(), bit, F.AsString() == u"T"));
        };
}

void TFormasPgto::qryDadosBeforePost(TDataSet& DataSet) {
    using namespace dmFormasPgto_impl;
    auto texto = [&DataSet](const char* Campo) { return DataSet.FieldByName(QLatin1String(Campo)).AsString(); };
    auto marcado = [&texto](const char* Campo) { return texto(Campo) == u"T"; };
    const QString codigo = texto("codigo");
    const QString tipoDoc = texto("tipo_doc");
    const int flags = DataSet.FieldByName(QStringLiteral("flags")).AsInteger();
    const bool personalizacao4 = Config && Config->GetCodCliente() == 4;
    const bool semAdm = DataSet.FieldByName(QStringLiteral("adm_cartao_id")).IsNull();

    if (marcado("sistema"))
        Recusar(QString::fromUtf8(
            "Forma de pagamento do Sistema! Não é possível alterar esse forma de pagamento"));
    if (texto("descricao").length() < 3) Recusar(QString::fromUtf8("Informe uma descrição válida e tente novamente"));
    if (codigo == u"00" && !marcado("e_ressarcivel"))
        Recusar(QString::fromUtf8(
            "A forma de pagamento DINHEIRO exige que a opção (É ressarcível) seja marcada"));
    if (DataSet.FieldByName(QStringLiteral("nprzmedmax")).AsInteger() <
        DataSet.FieldByName(QStringLiteral("nprzmedmin")).AsInteger())
        Recusar(QString::fromUtf8("O prazo médio minimo não pode ser maior que o prazo médio máximo."));
    if (!TipoDocValido(tipoDoc))
        Recusar(Format(QString::fromUtf8("O tipo de documento (%s) informado é inválido."), {tipoDoc}));
    if (flags == (FlagNovo | FlagAVista | FlagCartao)) {
        if (tipoDoc != u"T")
            Recusar(QString::fromUtf8(
                "O tipo de documento não corresponde ao tipo de forma de pgto. Para tipo: à prazo (cartão) o tipo "
                "de documento deve ser cartão."));
        if (personalizacao4 && semAdm)
            Recusar(QString::fromUtf8("A administradora do cartão não foi informada corretamente."));
    }
    if (tipoDoc != u"T" && !semAdm)
        Recusar(QString::fromUtf8(
            "Não é possível configurar uma administradora de cartão para este tipo de documento."));
    if (!marcado("a_vista")) {
        if (codigo == u"00")
            Recusar(QString::fromUtf8(
                "A forma de pagamento dinheiro não pode ser configurada como pagamento à prazo."));
        if (marcado("is_cash") && !(flags & FlagPrazoEquivaleDinheiro))
            Recusar(QString::fromUtf8("Não é possível configurar uma forma de pagamento à prazo como dinheiro."));
        if (tipoDoc == u"F")
            Recusar(QString::fromUtf8(
                "O tipo de documento À FATURAR não pode ser configurado como uma forma de pagamento à prazo."));
    }
    if (flags == (FlagNovo | FlagAVista) && (tipoDoc == u"B" || tipoDoc == u"D"))
        Recusar(QString::fromUtf8(
            "O tipo de documento informado não corresponde a uma forma de pagamento à vista, portanto não pode ser "
            "equivalente a dinheiro."));
    if (personalizacao4 && (flags & FlagCartao) && DataSet.FieldByName(QStringLiteral("bandeira_id")).IsNull())
        Recusar(QString::fromUtf8("Informe a bandeira do cartão corretamente e tente novamente."));
    if (marcado("e_deposito_em_conta")) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral(
            "select codigo, count(*) as cont from formas_pgto where e_deposito_em_conta = 'T' group by codigo "));
        q->Open();
        if (!q->IsEmpty() && q->FieldByName(QStringLiteral("codigo")).AsString() != codigo &&
            q->FieldByName(QStringLiteral("cont")).AsInteger() == 1)
            Recusar(QString::fromUtf8("Já existe uma forma de pagamento para depósito em conta."));
    }
}

void TFormasPgto::BandeiraIdChange(TField& Sender) {
    TDataSet& d = qryDados;
    if (Sender.IsNull()) {
        d.FieldByName(QStringLiteral("cod_bandeira")).Clear();
        d.FieldByName(QStringLiteral("descr_bandeira")).Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select * from cartoes_bandeiras where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Sender.AsInteger());
    q->Open();
    if (q->IsEmpty()) return;
    if (d.State() != dsEdit && d.State() != dsInsert) d.Edit();
    {
        PreenchendoCodBandeira = true;
        const auto fim = qScopeGuard([this] { PreenchendoCodBandeira = false; });
        if (!PreenchendoBandeiraId)
            d.FieldByName(QStringLiteral("cod_bandeira")).SetValue(q->FieldByName(QStringLiteral("codigo")).Value());
    }
    d.FieldByName(QStringLiteral("descr_bandeira")).SetValue(q->FieldByName(QStringLiteral("descricao")).Value());
}

// A cleared brand code leaves the link as it is: clearing the link would
// clear the code again through BandeiraIdChange.
void TFormasPgto::CodBandeiraChange(TField& Sender) {
    if (PreenchendoCodBandeira || Sender.IsNull() || Sender.AsString().trimmed().isEmpty()) return;
    PreenchendoBandeiraId = true;
    const auto fim = qScopeGuard([this] { PreenchendoBandeiraId = false; });
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select id from cartoes_bandeiras where codigo = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Sender.AsInteger());
    q->Open();
    if (q->IsEmpty()) return;
    TDataSet& d = qryDados;
    if (d.State() != dsEdit && d.State() != dsInsert) d.Edit();
    d.FieldByName(QStringLiteral("bandeira_id")).SetAsInteger(q->FieldByName(QStringLiteral("id")).AsInteger());
}
