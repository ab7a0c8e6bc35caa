#include "dmVendedores.h"

#include "dmContas.h"
#include "dmEmpresas.h"
#include "uSQLNegocio.h"

#include <dmConsulta.h>
#include <uAppCoreCampos.h>

#include <SysUtils.h>
#include <Variants.h>

TVendedores* Vendedores = nullptr;

namespace dmVendedores_impl {

// Every column the update statements write, in table order.
const QStringList Colunas =
    QStringLiteral(
        "ACODVENDEDOR ANOME AAPELIDO ATIPO_VENDEDOR ACODCORRETOR ATIPO ACPF ACGC ACGF ARG AENDERECO "
        "NNUMERO ABAIRRO ACIDADE AUF ACEP COD_MUNICIPIO APONTO_REFERENCIA AFONE WHATSAPP AEMAIL ASITE "
        "INSTAGRAM FACEBOOK TWITTER SEXO DATA_NASC DCADASTRO NCOMISSAO NCOMISSAO_PRAZO "
        "FREQ_PGTO_FATURA CONTA_ID ACODFORNECEDOR ASENHA ACONTATO CARGO_ID GFOTO OBSERVACOES INATIVO "
        "ACODEMPRESA")
        .split(u' ');

QVariantMap Empresa() { return {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}}; }

}  // namespace dmVendedores_impl

using namespace dmVendedores_impl;

TVendedores::TVendedores(QObject* Owner, TDBContext Ctx) : TPessoas(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("SELECT * FROM VENDEDORES"));
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("VENDEDORES"), Colunas, QStringLiteral("ACODVENDEDOR"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
    qryDados.AfterScroll = [this](TDataSet& D) { qryDadosAfterScroll(D); };
    DataModuleCreate();
}

TVendedores::~TVendedores() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
    qryDados.AfterScroll = nullptr;
}

bool TVendedores::FindByKey(const QVariant& Key) {
    const TCondicoesChave c = ChaveNaEmpresa(QStringLiteral("ACODVENDEDOR"), Key);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TVendedores::FindAll(const QString& Ordem, int Opcoes) {
    QStringList Condicoes{QStringLiteral("ACODEMPRESA= :acodempresa")};
    if (Opcoes != -1) {
        QStringList Tipos;
        if (Opcoes & 1) Tipos << QStringLiteral("'V'");
        if (Opcoes & 2) Tipos << QStringLiteral("'C'");
        QStringList Filtros;
        if (!Tipos.isEmpty()) Filtros << QStringLiteral("ATIPO_VENDEDOR IN (") + Tipos.join(QStringLiteral(", ")) + u')';
        if (Opcoes & 4) Filtros << QStringLiteral("INATIVO = 'F'");
        if (!Filtros.isEmpty()) Condicoes << Filtros.join(QStringLiteral(" AND "));
    }
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes(Condicoes, Empresa());
}

bool TVendedores::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("vendedores"), QStringLiteral("acodvendedor"), VarToInt(Key));
}

QVariant TVendedores::GetCodigo() { return FieldByName(QStringLiteral("ACodVendedor")).Value(); }
QString TVendedores::GetNome() { return FieldByName(QStringLiteral("ANome")).AsString(); }
void TVendedores::SetCodigo(const QVariant& Value) { FieldByName(QStringLiteral("ACodVendedor")).SetValue(Value); }
void TVendedores::SetNome(const QString& Value) { FieldByName(QStringLiteral("ANome")).SetAsString(Value); }

bool TVendedores::FindByCorretor(const QVariant& Corretor) {
    QVariantMap Parametros = Empresa();
    Parametros.insert(QStringLiteral("acodcorretor"), Corretor);
    return AbrirComCondicoes({QStringLiteral("acodempresa = :acodempresa and acodcorretor = :acodcorretor")},
                             Parametros);
}

TContas* TVendedores::GetConta(TIBTransaction* Transacao) {
    if (FConta) return FConta;
    const TDBContext Contexto =
        Transacao ? TDBContext{&Connection->GetDatabase(), Transacao} : TDBContext::Compartilhado();
    auto* Conta = new TContas(this, Contexto);
    // The account asks whoever drives the seller, when they ask.
    Conta->OnPergunta = [this](const QString& Texto, const QString& Titulo, int Flags) {
        return Perguntar(Texto, Titulo, Flags);
    };
    if (Conta->FindByKey(GetContaID()))
        FConta = Conta;
    else
        delete Conta;
    return FConta;
}

bool TVendedores::ObterNome(const QVariant& Codigo, QString& Nome) {
    Nome.clear();
    QVariantMap parametros = Empresa();
    parametros.insert(QStringLiteral("codigo"), Codigo);
    return LerPrimeiroTexto(
        QStringLiteral("select anome from vendedores where acodvendedor = :codigo and acodempresa = :acodempresa"),
        parametros, Nome);
}

double TVendedores::GetComissao() { return FieldByName(QStringLiteral("NComissao")).AsFloat(); }
QVariant TVendedores::GetContaID() { return FieldByName(QStringLiteral("Conta_ID")).Value(); }
void TVendedores::SetContaID(const QVariant& Value) { FieldByName(QStringLiteral("Conta_ID")).SetValue(Value); }
QString TVendedores::GetSenha() { return FieldByName(QStringLiteral("ASenha")).AsString(); }
void TVendedores::SetSenha(const QString& Value) { FieldByName(QStringLiteral("ASenha")).SetAsString(Value); }
QVariant TVendedores::GetCodFornecedor() { return FieldByName(QStringLiteral("ACodFornecedor")).Value(); }
QString TVendedores::GetFreqPgtoFatura() { return FieldByName(QStringLiteral("Freq_Pgto_Fatura")).AsString(); }

void TVendedores::DataModuleCreate() {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("VENDEDORES");
}

void TVendedores::qryDadosAfterOpen(TDataSet& DataSet) {
    TPessoas::qryDadosAfterOpen(DataSet);
    DataSet.FieldByName(QStringLiteral("ACODVENDEDOR")).SetDisplayFormat(QStringLiteral("000"));
    DataSet.FieldByName(QStringLiteral("AEMAIL")).OnValidate = TValidadorCampos::ValidarEmail;
    DataSet.FieldByName(QStringLiteral("ASITE")).OnValidate = TValidadorCampos::ValidarURL;
    DataSet.FieldByName(QStringLiteral("DATA_NASC")).OnValidate = TValidadorCampos::ValidarData;
    DataSet.FieldByName(QStringLiteral("ACGF")).OnValidate = TValidadorCampos::ValidarNumerico;
    DataSet.FieldByName(QStringLiteral("ACEP")).OnValidate = TValidadorCampos::ValidarCEP;
    DataSet.FieldByName(QStringLiteral("WHATSAPP")).OnValidate = TValidadorCampos::ValidarTelefone;
    TField& Cadastro = DataSet.FieldByName(QStringLiteral("DCADASTRO"));
    Cadastro.SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    Cadastro.SetDisplayLabel(QStringLiteral("Data Cadastro"));
    const std::pair<const char*, const char*> Rotulos[] = {
        {"WHATSAPP", "Whatsapp"}, {"INSTAGRAM", "Instagram"}, {"FACEBOOK", "Facebook"},
        {"TWITTER", "Twitter"},   {"SEXO", "Sexo"}};
    for (const auto& [Coluna, Rotulo] : Rotulos)
        DataSet.FieldByName(QString::fromLatin1(Coluna)).SetDisplayLabel(QString::fromLatin1(Rotulo));
}

void TVendedores::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("dcadastro")).SetAsDateTime(Date());
    DataSet.FieldByName(QStringLiteral("whatsapp")).OnValidate = TValidadorCampos::ValidarTelefone;
    DataSet.FieldByName(QStringLiteral("ACodEmpresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("Inativo")).SetAsString(QStringLiteral("F"));
    DataSet.FieldByName(QStringLiteral("ATipo")).SetAsString(QStringLiteral("F"));
    DataSet.FieldByName(QStringLiteral("NComissao")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("NComissao_Prazo")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("ATipo_Vendedor")).SetAsString(QStringLiteral("V"));
    DataSet.FieldByName(QStringLiteral("freq_pgto_fatura")).SetAsString(QStringLiteral("I"));
}

// A new seller gets its account here, in the seller's transaction, so a
// refused account (a blank name) stops the post and a rollback drops both.
void TVendedores::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& Codigo = DataSet.FieldByName(QStringLiteral("ACODVENDEDOR"));
    if (Codigo.IsNull()) Codigo.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("VENDEDORES_IDGEN"), 1));
    // The group is looked up by a plain statement rather than the criteria
    // objects, whose classes the start-up does not register.
    IConsultaPtr Q = dynamic_cast<IConsultaFactoryIBX&>(*ConsultaFactory)
                         .NovaConsultaNaTransacao(*Ctx.Database, *Ctx.Transaction);
    Q->GetSQL().SetText(QStringLiteral("select id from contas where tipo = 'G' and nome = 'VENDEDORES'"));
    Q->Open();
    const QVariant Grupo = Q->IsEmpty() ? QVariant() : Q->Fields()[0].Value();
    TContas Contas(nullptr, Ctx);
    Contas.CriarConta(GetNome(), IntToStr(Codigo.AsInteger()), Date(), 0, false, false, 0, false, Grupo);
    SetContaID(Contas.GetID());
}

// The account object stays a child of this one: a caller may still hold it.
void TVendedores::qryDadosAfterScroll(TDataSet&) { FConta = nullptr; }
