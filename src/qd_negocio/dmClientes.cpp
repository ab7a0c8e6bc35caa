#include "dmClientes.h"

#include "dmContas.h"
#include "dmContasContabeis.h"
#include "dmEmpresas.h"
#include "dmFornecedores.h"
#include "uCadastroPessoas.h"
#include "uSQLNegocio.h"
#include "uUtilidades.h"

#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreValidadores.h>
#include <uQD_Proc.h>
#include <ztDBUtils.h>
#include <ztFunc.h>

#include <Math.h>
#include <SysUtils.h>
#include <System.h>
#include <Variants.h>


TClientes* Clientes = nullptr;

namespace dmClientes_impl {

QStringList ColunasAssinatura() { return {QStringLiteral("anome"), QStringLiteral("acgc"), QStringLiteral("acgf")}; }

// The registration types of Tipos, in the order N, C, Q, A, as a quoted list;
// empty when Tipos names none.
QString TiposCadastro(const QString& Tipos) {
    QStringList letras;
    for (const char16_t letra : {u'N', u'C', u'Q', u'A'})
        if (Tipos.contains(QChar(letra))) letras << QStringLiteral("'%1'").arg(QChar(letra));
    return letras.join(QStringLiteral(", "));
}

QString TextoNovo(TDeltaDataSet& Delta, const char* Coluna) {
    return VarToStr(Delta.FieldByName(QLatin1String(Coluna)).NewValue()).trimmed();
}

struct TRotulo {
    const char* Campo;
    const char* Rotulo;
};
const TRotulo Rotulos[] = {
    {"acodcliente", "Código"},
    {"anome", "Nome"},
    {"aapelido", "Apelido"},
    {"atipo", "Tipo"},
    {"acpf", "CPF"},
    {"acgc", "CNPJ"},
    {"acgf", "CGF"},
    {"ind_ie", "Indicador IE"},
    {"arg", "RG"},
    {"crt", "CRT "},
    {"aendereco", "Endereço"},
    {"nnumero", "Número"},
    {"abairro", "Bairro"},
    {"acidade", "Cidade"},
    {"auf", "UF"},
    {"acep", "CEP"},
    {"cod_municipio", "Cód. Município"},
    {"cod_pais", "Cód. País"},
    {"aponto_referencia", "Ponto de Ref."},
    {"aendereco2", "Endereço Cobrança"},
    {"nnumero2", "Número Cobrança"},
    {"abairro2", "Bairro Cobrança"},
    {"acidade2", "Cidade Cobrança"},
    {"auf2", "UF Cobrança"},
    {"acep2", "CEP Cobrança"},
    {"cod_municipio2", "Cód. Município Cobrança"},
    {"cod_pais2", "Cód. País Cobrança"},
    {"aponto_referencia2", "Ponto de Ref. Cobrança"},
    {"afone", "Fone"},
    {"afax", "Fax"},
    {"acelular", "Celular"},
    {"whatsapp", "Whatsapp"},
    {"aemail", "E-Mail Cobrança"},
    {"email_nfe", "E-Mail NF-e"},
    {"asite", "Web Site"},
    {"instagram", "Instagram"},
    {"facebook", "Facebook"},
    {"twitter", "Twitter"},
    {"sexo", "Sexo"},
    {"forma_tratamento", "Forma Tratamento"},
    {"acontato", "Contato"},
    {"acargo", "Cargo"},
    {"anomemae", "Nome Mãe"},
    {"anaturalidade", "Naturalidade"},
    {"dnascimento", "Data de Nascimento"},
    {"nrendimentos", "Rendimentos"},
    {"dcadastro", "Data Cadastro"},
    {"ddataultimacompra", "Data Ult. Compra"},
    {"nvalorultcompra", "Vr. Ult. Compra"},
    {"nlimitecredito", "Vr. Limite"},
    {"nsaldo", "Vr. Saldo"},
    {"acartao", "Cartão Crédito"},
    {"ddatavencimento", "Data Vencimento"},
    {"acodbanco", "Banco"},
    {"aagencia", "Agência"},
    {"aconta", "Conta Corrente"},
    {"tipo_cadastro", "Tipo Cadastro"},
    {"classe_abc", "Tabela de Preços"},
    {"ndescconv", "% Desc. Convênio"},
    {"perc_acrescimo", "% Acréscimo"},
    {"vendedor_id", "Cód. Vendedor"},
    {"corretor_id", "Cód. Corretor"},
    {"conta_credito_id", "Cód. Conta"},
    {"prazo_id", "Cód. Prazo"},
    {"perfil_pgto_id", "Cód. Perfil PGTO"},
    {"pagamento", "Forma Pgto"},
    {"dia_pgto", "Dia Pgto"},
    {"transportadora_id", "Cód Transp."},
    {"lorgao_pub", "Orgão Público"},
    {"inscr_suframa", "Inscr. SUFRAMA"},
    {"dvalid_inscr_suframa", "Data Val. SUFRAMA"},
    {"sempre_destaca_imposto", "Sempre Destaca Imposto?"},
    {"substituido_tributario", "Substituído Tributário"},
    {"contribuinte_ipi", "Contribuinte do IPI"},
    {"linativo", "Inativo"},
    {"bloqueado", "Bloqueado"},
    {"observacoes", "Observações"},
};

struct TFormato {
    const char* Campo;
    const char* Formato;
};
const TFormato Formatos[] = {
    {"acodcliente", "000000"},           {"nrendimentos", "#,###,##0.00"},
    {"nvalorultcompra", "#,###,##0.00"}, {"nlimitecredito", "#,###,##0.00"},
    {"nsaldo", "#,###,##0.00"},          {"ndescconv", "##0.00"},
    {"perc_acrescimo", "##0.00"},        {"perc_taxa_deb", "##0.00"},
    {"perc_taxa_cred", "##0.00"},        {"dnascimento", "dd/mm/yyyy"},
    {"dcadastro", "dd/mm/yyyy"},         {"ddataultimacompra", "dd/mm/yyyy"},
    {"ddatavencimento", "dd/mm/yyyy"},   {"dvalid_inscr_suframa", "dd/mm/yyyy"},
};

struct TValidacao {
    const char* Campo;
    void (*Validar)(TField&);
};
const TValidacao Validacoes[] = {
    {"ndescconv", TValidadorCampos::ValidarPercentual},
    {"perc_acrescimo", TValidadorCampos::ValidarPercentual},
    {"cod_municipio", TValidadorCampos::ValidarCodigoMunicipio},
    {"cod_municipio2", TValidadorCampos::ValidarCodigoMunicipio},
    {"nnumero", TValidadorCampos::ValidarNumerico},
    {"nnumero2", TValidadorCampos::ValidarNumerico},
    {"acgf", TValidadorCampos::ValidarNumerico},
    {"aemail", TValidadorCampos::ValidarEmail},
    {"email_nfe", TValidadorCampos::ValidarEmail},
    {"asite", TValidadorCampos::ValidarURL},
    {"afone", TValidadorCampos::ValidarTelefone},
    {"afax", TValidadorCampos::ValidarTelefone},
    {"acelular", TValidadorCampos::ValidarTelefone},
    {"whatsapp", TValidadorCampos::ValidarTelefone},
    {"acep", TValidadorCampos::ValidarCEP},
};

void Recusar(const char* Mensagem) { throw uAppCore::EValidationError(QString::fromUtf8(Mensagem)); }

}  // namespace dmClientes_impl

TClientes::TClientes(QObject* Owner, TDBContext Ctx) : TPessoas(Owner, Ctx) {
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    IBQuery1.setObjectName(QStringLiteral("IBQuery1"));
    IBQuery1.SetDatabase(this->Ctx.Database);
    IBQuery1.SetTransaction(this->Ctx.Transaction);
    qryDados.SQL().SetText(QStringLiteral("select c.*\nfrom cliente c\nwhere c.acodcliente = :acodcliente"));
    cdsDados.SetProvider(&dspDados);

    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
    cdsDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforePost = [this](TDataSet& D) { cdsDadosBeforePost(D); };
    cdsDados.OnReconcileError = MostrarErroAplicacao(OnPergunta);
    dspDados.AfterUpdateRecord = [this](QObject* S, TDataSet& Src, TDeltaDataSet& Delta, TUpdateKind K) {
        dspDadosAfterUpdateRecord(S, Src, Delta, K);
    };
    dspDados.OnGetTableName = [this](QObject* S, TDataSet& D, QString& T) { dspDadosGetTableName(S, D, T); };
    dspDados.OnUpdateData = [this](QObject* S, TDeltaDataSet& D) { dspDadosUpdateData(S, D); };
    ClientesCreate();
}

TClientes::TClientes(QObject* Owner, TDBContext Ctx, TSoLeitura) : TClientes(Owner, std::move(Ctx)) {
    FSoLeitura = true;
}

TClientes::~TClientes() {
    // The handlers reach into this object, whose members go first.
    cdsDados.Close();
    qryDados.OnUpdateRecord = nullptr;
    dspDados.AfterUpdateRecord = nullptr;
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

void TClientes::ClientesCreate() {
    qryDados.Campos = QStringLiteral("c.*");
    qryDados.Tabelas = QStringLiteral("cliente c");
    ValidacoesDesligadas = false;
}

TDataSet& TClientes::GetDataSet() {
    if (FSoLeitura) return qryDados;
    return cdsDados;
}

IConsultaPtr TClientes::NovaConsulta() { return ConsultaNoContexto(Ctx); }

namespace dmClientes_impl {
constexpr char CondicaoEmpresa[] = "c.ACODEMPRESA= :acodempresa";
}

bool TClientes::FindByKey(const QVariant& Key) {
    using namespace dmClientes_impl;
    if (VarIsClear(Key))
        return AbrirComCondicoes({QLatin1String(CondicaoEmpresa), QStringLiteral("c.ACODCLIENTE IS NULL")},
                                 {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
    return AbrirComCondicoes(
        {QLatin1String(CondicaoEmpresa), QStringLiteral("c.ACODCLIENTE= :acodcliente")},
        {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("acodcliente"), Key}});
}

bool TClientes::FindAdministradora(const QVariant& Key) {
    using namespace dmClientes_impl;
    if (VarIsClear(Key)) return FindByKey(Key);
    return AbrirComCondicoes(
        {QLatin1String(CondicaoEmpresa), QStringLiteral("c.ACODCLIENTE= :acodcliente"),
         QStringLiteral("c.tipo_cadastro = 'A'")},
        {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("acodcliente"), Key}});
}

bool TClientes::FindAll(const QString& Ordem, int Opcoes) {
    using namespace dmClientes_impl;
    QStringList condicoes{QLatin1String(CondicaoEmpresa)};
    if (Opcoes != -1 && Opcoes != 7) {
        if (Opcoes & 4) condicoes << QStringLiteral("c.tipo_cadastro = 'C'");
        QStringList tipos;
        if (Opcoes & 1) tipos << QStringLiteral("'F'");
        if (Opcoes & 2) tipos << QStringLiteral("'J'");
        if (!tipos.isEmpty()) condicoes << QStringLiteral("c.atipo in (") + tipos.join(u',') + u')';
    }
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes(condicoes, {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TClientes::FindByCPF(const QString& CPF) {
    return AbrirComCondicoes({QStringLiteral("c.acpf = ") + ParametroTexto(QStringLiteral("acpf"), CPF)},
                             {{QStringLiteral("acpf"), CPF}});
}

bool TClientes::FindByCNPJ(const QString& CNPJ) {
    return AbrirComCondicoes({QStringLiteral("c.acgc = ") + ParametroTexto(QStringLiteral("acgc"), CNPJ)},
                             {{QStringLiteral("acgc"), CNPJ}});
}

bool TClientes::FindByCNPJCPFTexto(const QString& Texto) {
    using namespace dmClientes_impl;
    const QString valor = ParametroTexto(QStringLiteral("cnpj_cpf"), Texto);
    return AbrirComCondicoes(
        {QLatin1String(CondicaoEmpresa), QStringLiteral("(c.acgc = %1 or c.acpf = %1)").arg(valor)},
        {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("cnpj_cpf"), Texto}});
}

bool TClientes::FindByCNPJCPF(const QVariant& Key) {
    using namespace dmClientes_impl;
    const QString texto = VarToStr(Key);
    const QString valor = ParametroTexto(QStringLiteral("cnpj_cpf"), texto);
    return AbrirComCondicoes(
        {QLatin1String(CondicaoEmpresa), QStringLiteral("c.acgc = %1 or c.acpf = %1").arg(valor)},
        {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("cnpj_cpf"), texto}});
}

bool TClientes::FindByApelido(const QString& Apelido, const QString& Tipos) {
    using namespace dmClientes_impl;
    QStringList condicoes{QLatin1String(CondicaoEmpresa),
                          QStringLiteral("c.aapelido = ") + ParametroTexto(QStringLiteral("aapelido"), Apelido)};
    const QString tipos = TiposCadastro(Tipos);
    if (!Tipos.trimmed().isEmpty() && !tipos.isEmpty())
        condicoes << QStringLiteral("c.tipo_cadastro in (%1)").arg(tipos);
    return AbrirComCondicoes(
        condicoes, {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("aapelido"), Apelido}});
}

bool TClientes::FindByCodigoTipos(int Codigo, const QString& Tipos) {
    using namespace dmClientes_impl;
    QStringList condicoes{QLatin1String(CondicaoEmpresa), QStringLiteral("c.ACODCLIENTE= :acodcliente")};
    const QString tipos = TiposCadastro(Tipos);
    if (!Tipos.trimmed().isEmpty() && !tipos.isEmpty())
        condicoes << QStringLiteral("c.tipo_cadastro in (%1)").arg(tipos);
    return AbrirComCondicoes(
        condicoes, {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("acodcliente"), Codigo}});
}

bool TClientes::FindAdministradoraPorConta(const QString& CodigoConta) {
    using namespace dmClientes_impl;
    return AbrirComCondicoes({QLatin1String(CondicaoEmpresa), QStringLiteral("c.tipo_cadastro = 'A'"),
                              QStringLiteral("c.conta_adm_cartao_id = :conta_adm_cartao_id")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()},
                              {QStringLiteral("conta_adm_cartao_id"), TContasContabeis::ObterRowID(CodigoConta)}});
}

bool TClientes::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("cliente"), QStringLiteral("acodcliente"), Key);
}

QVariant TClientes::GetCodigo() { return FieldByName(QStringLiteral("acodcliente")).Value(); }
QString TClientes::GetNome() { return FieldByName(QStringLiteral("anome")).AsString(); }
void TClientes::SetCodigo(const QVariant& Value) { FieldByName(QStringLiteral("acodcliente")).SetValue(Value); }
void TClientes::SetNome(const QString& Value) { SetTexto(QStringLiteral("anome"), Value); }
void TClientes::SetObservacoes(const QString& Value) { SetTexto(QStringLiteral("observacoes"), Value); }
QString TClientes::GetObservacoes() { return Texto(QStringLiteral("observacoes")); }
void TClientes::CarregarFoto(QPixmap&) {}

void TClientes::ValidarVendedor(TField& Field) { ValidarTipoVendedor(Field, false); }
void TClientes::ValidarCorretor(TField& Field) { ValidarTipoVendedor(Field, true); }

void TClientes::ValidarTipoVendedor(TField& Field, bool Corretor) {
    using dmClientes_impl::Recusar;
    if (ValidacoesDesligadas || Field.IsNull()) return;
    IConsultaPtr Q = NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select atipo_vendedor, inativo from vendedores where acodvendedor = :acodvendedor"));
    Q->ParamByName(QStringLiteral("acodvendedor")).SetValue(Field.Value());
    Q->Open();
    if (Q->IsEmpty())
        Recusar(Corretor ? "Corretor não cadastrado e/ou inválido." : "Vendedor não cadastrado e/ou inválido.");
    if (Q->FieldByName(QStringLiteral("inativo")).AsString() == u"T")
        Recusar(Corretor ? "Corretor inativo, escolha outro e tente novamente."
                         : "Vendedor inativo. Escolha outro e tente novamente.");
    if (Q->FieldByName(QStringLiteral("atipo_vendedor")).AsString() != (Corretor ? u"C" : u"V"))
        Recusar(Corretor ? "O código informado não corresponde a um corretor, verifique e tente novamente."
                         : "O código informado não corresponde a um vendedor. Verifique e tente novamente.");
}

bool TClientes::ObterNome(int Codigo, QString& Nome) {
    TClientes clientes;
    if (!clientes.FindByKey(Codigo)) return false;
    Nome = clientes.GetNome();
    return true;
}

bool TClientes::ObterNomeConvenio(int Codigo, QString& Nome) {
    Nome.clear();
    return LerPrimeiroTexto(
        QStringLiteral("select c.anome from cliente c where c.acodcliente = :codigo and c.tipo_cadastro = 'C'"),
        {{QStringLiteral("codigo"), Codigo}}, Nome);
}

void TClientes::ObterEmailNFe(int Codigo, QString& Email) {
    Email.clear();
    LerPrimeiroTexto(QStringLiteral("select c.email_nfe from cliente c where c.acodcliente = :codigo"),
                     {{QStringLiteral("codigo"), Codigo}}, Email);
}

bool TClientes::ExisteCNPJCPF(const QString& CNPJCPF) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    const QString digitos = SomenteNumeros(CNPJCPF);
    Q->GetSQL().SetText(QStringLiteral("select count(*) from cliente c where c.acodempresa = :acodempresa and "
                                       "(c.acgc = %1 or c.acpf = %1)")
                            .arg(ParametroTexto(QStringLiteral("cnpj_cpf"), digitos)));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->ParamByName(QStringLiteral("cnpj_cpf")).SetAsString(digitos);
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

bool TClientes::VerificarSituacaoCredito(bool Emitente, int& DiasAtraso, int& EmAtraso, int& EmProtesto,
                                         int& EmAdvogado, int& Devolvidos, int& Slot1, int& Slot2, int& Slot3,
                                         int& Slot4, int& Slot5) {
    IBQuery1.Close();
    IBQuery1.SQL().SetText(Emitente ? QStringLiteral("select * from situacao_emitente_cr (:cliente_id)")
                                    : QStringLiteral("select * from situacao_cliente_cr (:cliente_id)"));
    IBQuery1.ParamByName(QStringLiteral("cliente_id")).SetValue(GetCodigo());
    IBQuery1.Open();
    const auto inteiro = [this](const char* Nome) { return IBQuery1.FieldByName(QLatin1String(Nome)).AsInteger(); };
    DiasAtraso = inteiro("Dias_Atraso");
    EmAtraso = inteiro("Em_Atraso");
    EmAdvogado = inteiro("Em_Advogado");
    EmProtesto = inteiro("Em_Protesto");
    Devolvidos = inteiro("Devolvidos");
    Slot1 = inteiro("SLOT1");
    Slot2 = inteiro("SLOT2");
    Slot3 = inteiro("SLOT3");
    Slot4 = inteiro("SLOT4");
    Slot5 = inteiro("SLOT5");
    IBQuery1.Close();
    if (EmAtraso != 0 && DiasAtraso > Config->GetDiasAtrasoContas()) return false;
    for (const int n : {EmProtesto, EmAdvogado, Devolvidos, Slot1, Slot2, Slot3, Slot4, Slot5})
        if (n != 0) return false;
    return true;
}

void TClientes::ValidarContaCredito(const QVariant& Conta) {
    IConsultaPtr Q = NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select c.acodcliente, c.anome from cliente c where c.conta_credito_id = :conta_credito_id"));
    Q->ParamByName(QStringLiteral("conta_credito_id")).SetValue(Conta);
    Q->Open();
    if (Q->IsEmpty()) return;
    const QVariant codigo = Q->Fields()[0].Value();
    if (VarSameValue(codigo, GetCodigo())) return;
    throw Exception(QString::fromUtf8("Atenção, esta conta já faz referencia ao cliente: ") + VarToStr(codigo) + u'-' +
                    Q->Fields()[1].AsString());
}

void TClientes::ValidarCNPJ(TField& Field) {
    if (ValidacoesDesligadas) return;
    TCNPJ::Validar(Field.AsString(), false);
}

namespace dmClientes_impl {

QString UFEmpresaAtual() {
    if (EmpresaAtual && !VarIsNull(EmpresaAtual->GetCodigo())) return EmpresaAtual->GetUF().trimmed();
    return DadosEmpresaAtual().UF;
}

QVariant DigitosOuNull(const QString& Texto) {
    const QString digitos = SomenteNumeros(Texto);
    return digitos.isEmpty() ? QVariant() : QVariant(digitos);
}

}  // namespace dmClientes_impl

void TClientes::CriarFornecedor() {
    using namespace dmClientes_impl;
    // A supplier is another registry: the customer's rights do not create one.
    ExigirDireitoNomeado(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeIncluir);
    const QString cnpj = GetCGC().trimmed();
    const QString chave = cnpj.isEmpty() ? GetCPF().trimmed() : cnpj;
    if (chave.isEmpty())
        throw EOperacaoInvalida(
            QString::fromUtf8("Não é possível criar um fornecedor a partir deste cliente. O cliente "
                              "não está cadastrado ou não tem CNPJ/CPF informado"));
    TFornecedores fornecedores(nullptr, Ctx);
    if (fornecedores.FindByCNPJCPF(chave))
        throw EOperacaoInvalida(QString::fromUtf8("Já existe um fornecedor %1 - %2 referente a este cliente.")
                                    .arg(FormatFloat(QStringLiteral("00000"), fornecedores.GetCodigo().toDouble()),
                                         fornecedores.GetRazaoSocial()));
    try {
        IConsultaPtr Q = NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral(
            "insert into fornecedor (acodfornecedor, arazaosocial, afantasia, aendereco, acidade, abairro, auf, acep, "
            "afone, atipo, acgc, acpf, acgf, arg, atipocadastro, prz_entrg, acodempresa, observacoes, "
            "nao_destac_ref_prod_nfe, ncomissao_varejo, ncomissao_atacado, nnumero, cod_municipio, cod_pais, ind_ie, "
            "aemail, email_nfe, crt, doc_estrangeiro, whatsapp, instagram, facebook, twitter, cliente_id) values "
            "(:acodfornecedor, :arazaosocial, :afantasia, :aendereco, :acidade, :abairro, :auf, :acep, :afone, :atipo, "
            ":acgc, :acpf, :acgf, :arg, :atipocadastro, :prz_entrg, :acodempresa, :observacoes, "
            ":nao_destac_ref_prod_nfe, :ncomissao_varejo, :ncomissao_atacado, :nnumero, :cod_municipio, :cod_pais, "
            ":ind_ie, :aemail, :email_nfe, :crt, :doc_estrangeiro, :whatsapp, :instagram, :facebook, :twitter, "
            ":cliente_id) returning acodfornecedor"));
        const auto parametro = [&Q](const char* Nome, const QVariant& Valor) {
            Q->ParamByName(QLatin1String(Nome)).SetValue(Valor);
        };
        const auto copiado = [this, &parametro](const char* Nome) {
            parametro(Nome, FieldByName(QLatin1String(Nome)).Value());
        };
        const int codigo = Connection->ProximoValorGerador(QStringLiteral("fornecedores_idgen"), 1);
        parametro("acodfornecedor", codigo);
        parametro("arazaosocial", GetNome());
        parametro("afantasia", GetApelido());
        for (const char* coluna :
             {"aendereco", "acidade", "abairro", "acep", "afone", "atipo", "arg", "nnumero", "cod_municipio",
              "cod_pais", "ind_ie", "aemail", "email_nfe", "crt", "whatsapp", "instagram", "facebook", "twitter"})
            copiado(coluna);
        const QString uf = GetUF().trimmed();
        parametro("auf", TValidador::ValidarUF(uf) ? uf : UFEmpresaAtual());
        parametro("acgc", DigitosOuNull(GetCGC()));
        parametro("acpf", DigitosOuNull(GetCPF()));
        parametro("acgf", SomenteNumeros(GetCGF()));
        parametro("atipocadastro", QStringLiteral("F"));
        parametro("prz_entrg", 0);
        parametro("acodempresa", CodigoEmpresaAtual());
        parametro("observacoes", GetObservacoes());
        parametro("nao_destac_ref_prod_nfe", GetNaoDestacRefProdNFe() ? QStringLiteral("T") : QStringLiteral("F"));
        parametro("ncomissao_varejo", QVariant());
        parametro("ncomissao_atacado", QVariant());
        const QString documento = GetDocEstrangeiro();
        parametro("doc_estrangeiro", documento.size() >= 5 ? QVariant(documento) : QVariant());
        parametro("cliente_id", GetCodigo());
        Q->Execute();
        if (Config->GetCodCliente() == 4)
            TContasContabeis::CriarContaFornecedor(*Ctx.Database, *Ctx.Transaction, codigo);
        Ctx.Transaction->CommitRetaining();
    } catch (...) {
        Ctx.Transaction->RollbackRetaining();
        throw;
    }
}

void TClientes::GetContaID(QVariant& ID) {
    ID = QVariant();
    TContas contas(nullptr, Ctx);
    if (contas.FindByCliente(GetCodigo())) ID = contas.GetID();
}

void TClientes::CalcularHash(QString& Texto) {
    Texto = AssinaturaRegistro(GetDataSet(), dmClientes_impl::ColunasAssinatura());
}

QString TClientes::GetTipoCadastro() { return Texto(QStringLiteral("tipo_cadastro")); }
void TClientes::SetTipoCadastro(const QString& Value) { SetTexto(QStringLiteral("tipo_cadastro"), Value); }
QVariant TClientes::GetVendedorID() { return FieldByName(QStringLiteral("vendedor_id")).Value(); }
int TClientes::GetContaCreditoID() { return FieldByName(QStringLiteral("conta_credito_id")).AsInteger(); }
QString TClientes::GetEmailNFe() { return Texto(QStringLiteral("email_nfe")); }
void TClientes::SetEmailNFe(const QString& Value) { SetTexto(QStringLiteral("email_nfe"), Value); }
QString TClientes::GetCRT() { return Texto(QStringLiteral("crt")); }
void TClientes::SetCRT(const QString& Value) { SetTexto(QStringLiteral("crt"), Value); }
QString TClientes::GetIndIE() { return Texto(QStringLiteral("ind_ie")); }
void TClientes::SetIndIE(const QString& Value) { SetTexto(QStringLiteral("ind_ie"), Value); }
QString TClientes::GetDocEstrangeiro() { return Texto(QStringLiteral("doc_estrangeiro")); }
void TClientes::SetDocEstrangeiro(const QString& Value) { SetTexto(QStringLiteral("doc_estrangeiro"), Value); }
QString TClientes::GetCelular() { return Texto(QStringLiteral("acelular")); }
void TClientes::SetCelular(const QString& Value) { SetTexto(QStringLiteral("acelular"), Value); }
void TClientes::SetNumero2(int Value) { FieldByName(QStringLiteral("nnumero2")).SetAsInteger(Value); }
void TClientes::SetDataNascimento(TDateTime Value) { FieldByName(QStringLiteral("dnascimento")).SetAsDateTime(Value); }
QVariant TClientes::GetRotaID() { return FieldByName(QStringLiteral("rota_id")).Value(); }
QString TClientes::GetWhatsapp() { return Texto(QStringLiteral("whatsapp")); }
void TClientes::SetWhatsapp(const QString& Value) { SetTexto(QStringLiteral("whatsapp"), Value); }
QString TClientes::GetFacebook() { return Texto(QStringLiteral("facebook")); }
void TClientes::SetFacebook(const QString& Value) { SetTexto(QStringLiteral("facebook"), Value); }
QString TClientes::GetInstagram() { return Texto(QStringLiteral("instagram")); }
void TClientes::SetInstagram(const QString& Value) { SetTexto(QStringLiteral("instagram"), Value); }
QString TClientes::GetTwitter() { return Texto(QStringLiteral("twitter")); }
void TClientes::SetTwitter(const QString& Value) { SetTexto(QStringLiteral("twitter"), Value); }
bool TClientes::GetNaoDestacRefProdNFe() { return FieldByName(QStringLiteral("nao_destac_ref_prod_nfe")).AsBoolean(); }
void TClientes::SetNaoDestacRefProdNFe(bool Value) {
    FieldByName(QStringLiteral("nao_destac_ref_prod_nfe")).SetAsBoolean(Value);
}

void TClientes::qryDadosAfterOpen(TDataSet& DataSet) {
    using namespace dmClientes_impl;
    TPessoas::qryDadosAfterOpen(DataSet);
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
    for (const TFormato& f : Formatos)
        if (TField* campo = DataSet.FindField(QLatin1String(f.Campo)))
            campo->SetDisplayFormat(QLatin1String(f.Formato));
    for (const TRotulo& r : Rotulos)
        if (TField* campo = DataSet.FindField(QLatin1String(r.Campo)))
            campo->SetDisplayLabel(QString::fromUtf8(r.Rotulo));
    // The fields edited are the client dataset's; the query's are only read.
    if (&DataSet != &cdsDados) return;
    for (const TValidacao& v : Validacoes)
        if (TField* campo = DataSet.FindField(QLatin1String(v.Campo))) campo->OnValidate = v.Validar;
}

void TClientes::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    if (UpdateKind != ukDelete)
        DataSet.FieldByName(QStringLiteral("md5"))
            .SetNewValue(AssinaturaRegistro(DataSet, dmClientes_impl::ColunasAssinatura()));
    UpdateAction = uaFail;  // not applied here: the provider writes the row
}

void TClientes::cdsDadosNewRecord(TDataSet& DataSet) {
    const auto texto = [&DataSet](const char* Campo, const char* Valor) {
        DataSet.FieldByName(QLatin1String(Campo)).SetAsString(QLatin1String(Valor));
    };
    const auto numero = [&DataSet](const char* Campo, int Valor) {
        DataSet.FieldByName(QLatin1String(Campo)).SetAsInteger(Valor);
    };
    texto("atipo", "F");
    DataSet.FieldByName(QStringLiteral("dcadastro")).SetAsDateTime(Date());
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    numero("nlimitecredito", 0);
    numero("nvalorultcompra", 0);
    texto("tipo_cadastro", "N");
    texto("lorgao_pub", "F");
    numero("nsaldo", 0);
    texto("classe_abc", "C");
    texto("lcliente_matriz", "T");
    texto("linativo", "F");
    numero("dia_pgto", 10);
    texto("sempre_destaca_imposto", "F");
    texto("cod_pais", "1058");
    texto("cod_pais2", "1058");
    numero("nnumero", 0);
    numero("nnumero2", 0);
    texto("bloqueado", "F");
    texto("crt", "3");
    texto("ind_ie", "9");
    numero("perc_acrescimo", 0);
    numero("qtde_dias_ger_cr_adm", 0);
    texto("antecip_cr_auto_adm", "F");
    texto("nao_destac_ref_prod_nfe", "F");
    texto("tipo_parcelamento", "S");
}

void TClientes::cdsDadosBeforePost(TDataSet& DataSet) {
    using dmClientes_impl::Recusar;
    if (ValidacoesDesligadas) return;
    TField& numero = DataSet.FieldByName(QStringLiteral("nnumero"));
    TField& numero2 = DataSet.FieldByName(QStringLiteral("nnumero2"));
    if (numero.IsNull() || numero2.IsNull()) Recusar("O campo número é requerido. Coloque pelo menos um 0(zero)");
    if (numero.AsInteger() < 0)
        Recusar(
            "Número do endereço de faturamento inválido. Caso não tenha número informe 0(zero). Corrija e tente "
            "novamente.");
    if (numero2.AsInteger() < 0)
        Recusar(
            "Número do endereço de cobrança inválido. Caso não tenha número informe 0(zero). Corrija e tente "
            "novamente.");
    const QString cnpj = DataSet.FieldByName(QStringLiteral("acgc")).AsString();
    if (!cnpj.trimmed().isEmpty() && !TCNPJ::EhValido(cnpj, false))
        Recusar("CNPJ inválido. Corrija e tente novamente.");
    const QString cpf = DataSet.FieldByName(QStringLiteral("acpf")).AsString();
    if (!cpf.trimmed().isEmpty() && !TCPF::EhValido(cpf, false)) Recusar("CPF inválido. Corrija e tente novamente.");

    const auto tipoVendedor = [this](const QVariant& Codigo, QString& Tipo) {
        IConsultaPtr Q = NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select atipo_vendedor from vendedores where acodvendedor = :acodvendedor"));
        Q->ParamByName(QStringLiteral("acodvendedor")).SetValue(Codigo);
        Q->Open();
        if (Q->IsEmpty()) return false;
        Tipo = Q->Fields()[0].AsString();
        return true;
    };
    QString tipo;
    const QVariant vendedor = DataSet.FieldByName(QStringLiteral("vendedor_id")).Value();
    if (!VarIsNull(vendedor)) {
        if (!tipoVendedor(vendedor, tipo)) Recusar("Vendedor não cadastrado. Verifique e tente novamente");
        if (tipo != u"V")
            Recusar("O código informado no campo VENDEDOR corresponde a um corretor. Verifique e tente novamente");
    }
    const QVariant corretor = DataSet.FieldByName(QStringLiteral("corretor_id")).Value();
    if (!VarIsNull(corretor)) {
        if (!tipoVendedor(corretor, tipo)) Recusar("Corretor não cadastrado. Verifique e tente novamente");
        if (tipo != u"C")
            Recusar("O código informado no campo CORRETOR corresponde a um vendedor. Verifique e tente novamente");
    }
    TField& cgf = DataSet.FieldByName(QStringLiteral("acgf"));
    if (!cgf.AsString().trimmed().isEmpty()) cgf.SetAsString(SomenteNumeros(cgf.AsString()));
    for (const char* email : {"aemail", "email_nfe"})
        TValidadorCampos::ValidarEmail(DataSet.FieldByName(QLatin1String(email)));
    TValidadorCampos::ValidarURL(DataSet.FieldByName(QStringLiteral("asite")));
}

void TClientes::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                           TUpdateKind UpdateKind, bool& Applied) {
    TPessoas::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (&SourceDS != &qryDados) return;
    if (UpdateKind == ukInsert) InserirAntes(DeltaDS);
    if (UpdateKind == ukModify) ModificarAntes(DeltaDS);
}

namespace dmClientes_impl {

// Rows of cliente (other than Excluido, when given) with this CNPJ and state
// registration; a blank registration matches rows without one.
bool ExisteCNPJIE(IConsulta& Q, const QString& CNPJ, const QString& IE, const QVariant& Excluido) {
    QString sql = QStringLiteral("select count(*) from cliente c where c.acgc = :acgc and ");
    sql += IE.isEmpty() ? QStringLiteral("c.acgf is null") : QStringLiteral("c.acgf = :acgf");
    if (!VarIsNull(Excluido)) sql += QStringLiteral(" and c.acodcliente <> :acodcliente");
    Q.GetSQL().SetText(sql);
    Q.ParamByName(QStringLiteral("acgc")).SetAsString(CNPJ);
    if (!IE.isEmpty()) Q.ParamByName(QStringLiteral("acgf")).SetAsString(IE);
    if (!VarIsNull(Excluido)) Q.ParamByName(QStringLiteral("acodcliente")).SetValue(Excluido);
    Q.Open();
    return Q.Fields()[0].AsInteger() > 0;
}

bool ExisteCPF(IConsulta& Q, const QString& CPF, const QVariant& Excluido) {
    Q.GetSQL().SetText(
        VarIsNull(Excluido)
            ? QStringLiteral("select count(*) from cliente where acpf = :acpf")
            : QStringLiteral("select count(*) from cliente where acpf = :acpf and acodcliente <> :acodcliente"));
    Q.ParamByName(QStringLiteral("acpf")).SetAsString(CPF);
    if (!VarIsNull(Excluido)) Q.ParamByName(QStringLiteral("acodcliente")).SetValue(Excluido);
    Q.Open();
    return Q.Fields()[0].AsInteger() > 0;
}

}  // namespace dmClientes_impl

void TClientes::InserirAntes(TDeltaDataSet& DeltaDS) {
    using namespace dmClientes_impl;
    const QString cpf = TextoNovo(DeltaDS, "acpf");
    if (!cpf.isEmpty() && ExisteCPF(*NovaConsulta(), cpf, QVariant()))
        Recusar("Já existe um registro cadastrado com o mesmo CPF");
    const QString cnpj = TextoNovo(DeltaDS, "acgc");
    if (!cnpj.isEmpty() && ExisteCNPJIE(*NovaConsulta(), cnpj, TextoNovo(DeltaDS, "acgf"), QVariant()))
        Recusar("Já existe um registro com o mesmo CNPJ e IE. Verifique e tente novamente");
    TField& codigo = DeltaDS.FieldByName(QStringLiteral("acodcliente"));
    if (VarIsClear(codigo.NewValue())) {
        IConsultaPtr Q = NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select gen_id(clientes_idgen, 1) from rdb$database"));
        Q->Open();
        codigo.SetNewValue(Q->Fields()[0].AsInteger());
    }
    if (Config->GetCodCliente() == 4)
        TContasContabeis::CriarContaCliente(*Ctx.Database, *Ctx.Transaction, VarToInt(codigo.NewValue()));
}

// The new customer in the audit log, in the save's transaction: the row
// goes or stays with the customer. Work without a user logged on (imports
// run by the installer) has no one to attribute it to and writes none.
void TClientes::RegistrarInclusao(TDeltaDataSet& DeltaDS) {
    using namespace dmClientes_impl;
    if (!UsuarioLogado || UsuarioLogado->GetCodigo().isNull()) return;
    const bool fisica = TextoNovo(DeltaDS, "atipo") != u"J";
    const QString documento = fisica ? TextoNovo(DeltaDS, "acpf") : TextoNovo(DeltaDS, "acgc");
    const QString texto =
        QString::fromUtf8("Cliente Incluído: %1-%2 %3: %4")
            .arg(VarToInt(DeltaDS.FieldByName(QStringLiteral("acodcliente")).NewValue()), 5, 10, QLatin1Char('0'))
            .arg(TextoNovo(DeltaDS, "anome"), fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), documento);
    GravarLogSistemaNaTransacao(texto.left(200), 2, *Ctx.Transaction);
}

void TClientes::ModificarAntes(TDeltaDataSet& DeltaDS) {
    using namespace dmClientes_impl;
    const QVariant codigo = DeltaDS.FieldByName(QStringLiteral("acodcliente")).OldValue();
    TField& cpf = DeltaDS.FieldByName(QStringLiteral("acpf"));
    if (CampoAlterado(cpf) && !TextoResultante(cpf).isEmpty() &&
        ExisteCPF(*NovaConsulta(), TextoResultante(cpf), codigo))
        Recusar("Já existe um registro cadastrado com o mesmo CPF");
    TField& cnpj = DeltaDS.FieldByName(QStringLiteral("acgc"));
    TField& ie = DeltaDS.FieldByName(QStringLiteral("acgf"));
    // A row left without CNPJ is not compared: every natural person without
    // a state registration would otherwise be its duplicate.
    if ((CampoAlterado(cnpj) || CampoAlterado(ie)) && !TextoResultante(cnpj).isEmpty() &&
        ExisteCNPJIE(*NovaConsulta(), TextoResultante(cnpj), TextoResultante(ie), codigo))
        Recusar("Já existe um registro com o mesmo CNPJ e IE. Verifique e tente novamente");
}

void TClientes::dspDadosAfterUpdateRecord(QObject*, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                          TUpdateKind UpdateKind) {
    using namespace dmClientes_impl;
    if (&SourceDS != &qryDados) return;
    if (UpdateKind == ukInsert) {
        RegistrarInclusao(DeltaDS);
        return;
    }
    if (UpdateKind != ukModify) return;
    AtualizarFornecedorVinculado(Ctx, DeltaDS, DeltaDS.FieldByName(QStringLiteral("acodcliente")).OldValue());
}

void TClientes::dspDadosGetTableName(QObject*, TDataSet& DataSet, QString& TableName) {
    if (&DataSet == &qryDados) TableName = QStringLiteral("CLIENTE");
}

void TClientes::dspDadosUpdateData(QObject*, TDeltaDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodcliente")).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
}
