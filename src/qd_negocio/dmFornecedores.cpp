#include "dmFornecedores.h"

#include "dmClientes.h"
#include "dmContas.h"
#include "dmContasContabeis.h"
#include "dmEmpresas.h"
#include "uCadastroPessoas.h"
#include "uSQLNegocio.h"

#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uEventos.h>
#include <ztDBUtils.h>

#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <System.h>
#include <Variants.h>

TFornecedores* Fornecedores = nullptr;

namespace dmFornecedores_impl {

constexpr char CondicaoEmpresa[] = "f.acodempresa = :acodempresa";

// The letters of the bits set in Opcoes, in the order given, as a quoted list.
QString Letras(int Opcoes, std::initializer_list<std::pair<int, char>> Bits) {
    QStringList letras;
    for (const auto& [bit, letra] : Bits)
        if (Opcoes & bit) letras << QStringLiteral("'%1'").arg(QLatin1Char(letra));
    return letras.join(u',');
}

const std::pair<const char*, void (*)(TField&)> Validacoes[] = {
    {"aemail", TValidadorCampos::ValidarEmail},
    {"email_nfe", TValidadorCampos::ValidarEmail},
    {"asite", TValidadorCampos::ValidarURL},
    {"cod_municipio", TValidadorCampos::ValidarCodigoMunicipio},
    {"afone", TValidadorCampos::ValidarTelefone},
    {"acelular", TValidadorCampos::ValidarTelefone},
    {"whatsapp", TValidadorCampos::ValidarTelefone},
    {"afax", TValidadorCampos::ValidarTelefone},
    {"nnumero", TValidadorCampos::ValidarNumerico},
    {"acgf", TValidadorCampos::ValidarNumerico},
    {"acep", TValidadorCampos::ValidarCEP},
    {"dultcontato", TValidadorCampos::ValidarData},
    {"ncomissao_atacado", TValidadorCampos::ValidarPercentual},
    {"ncomissao_varejo", TValidadorCampos::ValidarPercentual},
};

void Recusar(const char* Mensagem) { throw uAppCore::EValidationError(QString::fromUtf8(Mensagem)); }

void Ocultar(TDataSet& DataSet, std::initializer_list<const char*> Campos) {
    for (const char* nome : Campos)
        if (TField* campo = DataSet.FindField(QLatin1String(nome))) campo->SetVisible(false);
}

// The stored rows of a nested list, read through a second cursor so the
// user's row and its pending edit stay where they are.
template <typename F>
void ParaCadaLinha(TClientDataSet& Lista, F Visitar) {
    TClientDataSet copia;
    copia.CloneCursor(Lista, true);
    for (copia.First(); !copia.Eof(); copia.Next()) Visitar(copia);
}

// Supplier rows (other than Excluido, when not Null) of the same CNPJ, state
// registration and registration type; a blank registration matches rows without one.
bool ExisteCNPJIE(IConsulta& Q, const QString& CNPJ, const QString& IE, const QString& Tipo, const QVariant& Excluido) {
    QString sql = QStringLiteral("select count(*) from fornecedor c where c.acgc = :acgc and ");
    sql += IE.isEmpty() ? QStringLiteral("c.acgf is null") : QStringLiteral("c.acgf = :acgf");
    sql += Tipo.isEmpty() ? QStringLiteral(" and c.atipocadastro is null")
                          : QStringLiteral(" and c.atipocadastro = :tipo");
    if (!VarIsNull(Excluido)) sql += QStringLiteral(" and c.acodfornecedor <> :acodfornecedor");
    Q.GetSQL().SetText(sql);
    Q.ParamByName(QStringLiteral("acgc")).SetAsString(CNPJ);
    if (!IE.isEmpty()) Q.ParamByName(QStringLiteral("acgf")).SetAsString(IE);
    if (!Tipo.isEmpty()) Q.ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    if (!VarIsNull(Excluido)) Q.ParamByName(QStringLiteral("acodfornecedor")).SetValue(Excluido);
    Q.Open();
    return Q.Fields()[0].AsInteger() > 0;
}

}  // namespace dmFornecedores_impl

TFornecedores::TFornecedores(QObject* Owner, TDBContext Ctx) : TPessoas(Owner, Ctx) {
    DSMD.setObjectName(QStringLiteral("DSMD"));
    qryContatos.setObjectName(QStringLiteral("qryContatos"));
    qryFornecimentos.setObjectName(QStringLiteral("qryFornecimentos"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    DSFornecimentos.setObjectName(QStringLiteral("DSFornecimentos"));
    IBTransaction1.setObjectName(QStringLiteral("IBTransaction1"));

    IBTransaction1.SetDefaultDatabase(this->Ctx.Database);
    IBTransaction1.Params().SetText(QStringLiteral("read_committed\nno_rec_version\nwait"));

    DSMD.SetDataSet(&qryDados);
    for (TIBQuery* detalhe : {&qryContatos, &qryFornecimentos}) {
        detalhe->SetDatabase(this->Ctx.Database);
        detalhe->SetTransaction(this->Ctx.Transaction);
    }
    qryContatos.SQL().SetText(
        QStringLiteral("select fc.* from fornecedores_contatos fc\nwhere fc.fornecedor_id = :fornecedor_id"));
    qryFornecimentos.SQL().SetText(QStringLiteral(
        "select fc.*, c.adescricao desc_classe, s.adescricao desc_subclasse from fornecedores_classes fc left join "
        "classes c on(fc.classe_id = c.acodclasse) left join subclasses s on(fc.subclasse_id = s.acodsubclasse)\n"
        "where fc.fornecedor_id = :fornecedor_id"));
    for (TIBQuery* detalhe : {&qryContatos, &qryFornecimentos}) {
        detalhe->SetDataSource(&DSMD);
        detalhe->ParamByName(QStringLiteral("fornecedor_id")).SetDataType(ftInteger);
    }

    dspDados.SetOptions(poIncFieldProps | poPropogateChanges);
    dspDados.AddNestedDetail(qryContatos, QStringLiteral("qryContatos"));
    dspDados.AddNestedDetail(qryFornecimentos, QStringLiteral("qryFornecimentos"));
    cdsDados.SetProvider(&dspDados);

    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryContatos.AfterOpen = [this](TDataSet& D) { qryContatosAfterOpen(D); };
    qryFornecimentos.AfterOpen = [this](TDataSet& D) { qryFornecimentosAfterOpen(D); };
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforePost = [this](TDataSet& D) { cdsDadosBeforePost(D); };
    cdsDados.BeforeDelete = [this](TDataSet& D) { cdsDadosBeforeDelete(D); };
    cdsDados.OnReconcileError = MostrarErroAplicacao(OnPergunta);
    DSFornecimentos.OnDataChange = [this](QObject*, TField* F) { DSFornecimentosDataChange(F); };
    dspDados.AfterUpdateRecord = [this](QObject* S, TDataSet& Src, TDeltaDataSet& D, TUpdateKind K) {
        dspDadosAfterUpdateRecord(S, Src, D, K);
    };
    dspDados.OnGetTableName = [this](QObject* S, TDataSet& D, QString& T) { dspDadosGetTableName(S, D, T); };
    dspDados.OnUpdateData = [this](QObject* S, TDeltaDataSet& D) { dspDadosUpdateData(S, D); };
    DataModuleCreate();
}

TFornecedores::~TFornecedores() {
    // The handlers reach into this object, whose members go first.
    DSFornecimentos.OnDataChange = nullptr;
    DSFornecimentos.SetDataSet(nullptr);
    for (TClientDataSet* lista : {cdsContatos, cdsFornecimentos}) {
        if (!lista) continue;
        lista->AfterOpen = nullptr;
        lista->BeforeEdit = nullptr;
        lista->BeforeDelete = nullptr;
        lista->OnNewRecord = nullptr;
    }
    cdsDados.Close();
    qryDados.AfterOpen = nullptr;
    qryContatos.AfterOpen = nullptr;
    qryFornecimentos.AfterOpen = nullptr;
    dspDados.AfterUpdateRecord = nullptr;
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

void TFornecedores::DataModuleCreate() {
    TiposCadastro = 15;
    qryDados.Campos = QStringLiteral("f.*, f.acodfornecedor fornecedor_id, rep.arazaosocial nome_representante");
    qryDados.Tabelas =
        QStringLiteral("fornecedor f left join fornecedor rep on (f.representante_id = rep.acodfornecedor)");
    qryDados.Ordem = QStringLiteral("f.acodfornecedor");
}

TDataSet& TFornecedores::GetDataSet() { return cdsDados; }

IConsultaPtr TFornecedores::NovaConsulta() { return ConsultaNoContexto(Ctx); }

// Every look-up starts with the company condition.
bool TFornecedores::Abrir(const QStringList& Condicoes, const QVariantMap& Parametros) {
    QVariantMap parametros = Parametros;
    parametros.insert(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    return AbrirComCondicoes(QStringList{QLatin1String(dmFornecedores_impl::CondicaoEmpresa)} + Condicoes, parametros);
}

bool TFornecedores::FindByKey(const QVariant& Key) {
    QStringList condicoes;
    if (TiposCadastro != -1 && TiposCadastro != 15)
        condicoes << QStringLiteral("f.atipocadastro in (") +
                         dmFornecedores_impl::Letras(TiposCadastro, {{1, 'F'}, {4, 'B'}, {2, 'R'}, {8, 'T'}}) + u')';
    // A Null key matches no row: the dataset opens empty, ready for insertion.
    condicoes << QStringLiteral("f.acodfornecedor = :fornecedor_id");
    return Abrir(condicoes, {{QStringLiteral("fornecedor_id"), VarIsClear(Key) ? QVariant() : Key}});
}

bool TFornecedores::FindAll(const QString& Ordem, int Opcoes) {
    using dmFornecedores_impl::Letras;
    QStringList condicoes;
    if (Opcoes != -1 && Opcoes != 63) {
        const QString tipos = Letras(Opcoes, {{32, 'F'}, {4, 'R'}, {16, 'B'}, {8, 'T'}});
        if (!tipos.isEmpty()) condicoes << QStringLiteral("f.atipocadastro in (") + tipos + u')';
        const QString pessoas = Letras(Opcoes, {{1, 'F'}, {2, 'J'}});
        if (!pessoas.isEmpty()) condicoes << QStringLiteral("f.atipo in (") + pessoas + u')';
    }
    qryDados.Ordem = Ordem;
    return Abrir(condicoes, {});
}

bool TFornecedores::FindByCNPJ(const QString& Key) {
    return Abrir({QStringLiteral("f.acgc = ") + ParametroTexto(QStringLiteral("acgc"), Key)},
                 {{QStringLiteral("acgc"), Key}});
}

bool TFornecedores::FindByCNPJCPF(const QString& Key) {
    return Abrir({QStringLiteral("f.acgc = %1 or f.acpf = %1").arg(ParametroTexto(QStringLiteral("cnpj_cpf"), Key))},
                 {{QStringLiteral("cnpj_cpf"), Key}});
}

bool TFornecedores::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("fornecedor"), QStringLiteral("acodfornecedor"), Key);
}

QVariant TFornecedores::GetCodigo() { return FieldByName(QStringLiteral("ACodFornecedor")).Value(); }
QString TFornecedores::GetNome() { return Texto(QStringLiteral("arazaosocial")); }
void TFornecedores::SetCodigo(const QVariant& Value) { FieldByName(QStringLiteral("ACodFornecedor")).SetValue(Value); }
void TFornecedores::SetNome(const QString& Value) { SetTexto(QStringLiteral("arazaosocial"), Value); }
void TFornecedores::SetRazaoSocial(const QString& Value) { SetTexto(QStringLiteral("arazaosocial"), Value); }
QString TFornecedores::GetRazaoSocial() { return Texto(QStringLiteral("arazaosocial")); }
void TFornecedores::SetFantasia(const QString& Value) { SetTexto(QStringLiteral("afantasia"), Value); }
QString TFornecedores::GetFantasia() { return Texto(QStringLiteral("afantasia")); }
void TFornecedores::SetRepresentanteID(const QVariant& Value) {
    FieldByName(QStringLiteral("Representante_ID")).SetValue(Value);
}
QVariant TFornecedores::GetRepresentanteID() { return FieldByName(QStringLiteral("Representante_ID")).Value(); }
void TFornecedores::SetTipoCadastro(const QString& Value) { SetTexto(QStringLiteral("ATipoCadastro"), Value); }
QString TFornecedores::GetTipoCadastro() { return Texto(QStringLiteral("ATipoCadastro")); }

bool TFornecedores::ObterNome(int Codigo, QString& Nome) {
    TFornecedores fornecedores;
    if (!fornecedores.FindByKey(Codigo)) return false;
    Nome = fornecedores.GetNome();
    return true;
}

bool TFornecedores::ObterRazaoSocial(const QVariant& Codigo, QString& Nome) {
    return LerPrimeiroTexto(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo"),
                            {{QStringLiteral("codigo"), VarIsClear(Codigo) ? QVariant() : Codigo}}, Nome);
}

bool TFornecedores::ObterNomeTransportador(int Codigo, QString& Nome) {
    Nome.clear();
    return LerPrimeiroTexto(
        QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo and atipocadastro = 'T'"),
        {{QStringLiteral("codigo"), Codigo}}, Nome);
}

bool TFornecedores::ExisteTransportadorCNPJCPF(const QString& CNPJCPF) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select * from fornecedor where (acgc = %1 or acpf = %1) and atipocadastro = 'T'")
            .arg(ParametroTexto(QStringLiteral("cnpj_cpf"), CNPJCPF)));
    Q->ParamByName(QStringLiteral("cnpj_cpf")).SetAsString(CNPJCPF);
    Q->Open();
    return !Q->IsEmpty();
}

bool TFornecedores::ExisteCNPJCPF(const QString& CNPJCPF) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from fornecedor f where f.acodempresa = :acodempresa and "
                                       "(f.acgc = %1 or f.acpf = %1)")
                            .arg(ParametroTexto(QStringLiteral("cnpj_cpf"), CNPJCPF)));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->ParamByName(QStringLiteral("cnpj_cpf")).SetAsString(CNPJCPF);
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

void TFornecedores::ObterEmailNFe(int Codigo, QString& Email) {
    Email.clear();
    LerPrimeiroTexto(QStringLiteral("select email_nfe from fornecedor where acodfornecedor = :codigo"),
                     {{QStringLiteral("codigo"), Codigo}}, Email);
}

void TFornecedores::ObterEmailNFePorCNPJCPF(const QString& CNPJCPF, QString& Email) {
    Email.clear();
    LerPrimeiroTexto(QStringLiteral("select email_nfe from fornecedor where acgc = %1 or acpf = %1 ")
                         .arg(ParametroTexto(QStringLiteral("cnpj_cpf"), CNPJCPF)),
                     {{QStringLiteral("cnpj_cpf"), CNPJCPF}}, Email);
}

void TFornecedores::GetContaID(QVariant& ID) {
    ID = QVariant();
    TContas contas(nullptr, Ctx);
    if (contas.FindByFornecedor(GetCodigo())) ID = contas.GetID();
}

void TFornecedores::ValidarRepresentante(TField& Field) {
    if (Field.IsNull()) return;
    IConsultaPtr Q = NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral(
        "select count(*) from fornecedor where acodfornecedor = :acodfornecedor  and atipocadastro = 'R' "));
    Q->ParamByName(QStringLiteral("acodfornecedor")).SetValue(Field.Value());
    Q->Open();
    if (Q->Fields()[0].AsInteger() == 0)
        dmFornecedores_impl::Recusar("Representante não cadastrado, verifique e tente novamente.");
}

QString TFornecedores::GetEmailNFe() { return Texto(QStringLiteral("email_nfe")); }
QString TFornecedores::GetCRT() { return Texto(QStringLiteral("crt")); }
QString TFornecedores::GetDocEstrangeiro() { return Texto(QStringLiteral("doc_estrangeiro")); }
QString TFornecedores::GetIndIE() { return Texto(QStringLiteral("ind_ie")); }
QString TFornecedores::GetWhatsapp() { return Texto(QStringLiteral("whatsapp")); }
QString TFornecedores::GetFacebook() { return Texto(QStringLiteral("facebook")); }
QString TFornecedores::GetInstagram() { return Texto(QStringLiteral("instagram")); }
QString TFornecedores::GetTwitter() { return Texto(QStringLiteral("twitter")); }
bool TFornecedores::GetNaoDestacRefProdNFe() {
    return FieldByName(QStringLiteral("nao_destac_ref_prod_nfe")).AsBoolean();
}
void TFornecedores::SetClienteID(int Value) { FieldByName(QStringLiteral("cliente_id")).SetAsInteger(Value); }

void TFornecedores::CriarCliente(int Codigo) {
    TClientes clientes(nullptr, TDBContext{Ctx.Database, &IBTransaction1});
    TFornecedores fornecedores(nullptr, TDBContext{Ctx.Database, &IBTransaction1});
    if (!IBTransaction1.InTransaction()) IBTransaction1.StartTransaction();
    if (!fornecedores.FindByKey(Codigo)) return;
    const QString cnpj = fornecedores.GetCGC();
    const QString chave = cnpj.isEmpty() ? fornecedores.GetCPF() : cnpj;
    if (clientes.FindByCNPJCPFTexto(chave))
        throw Exception(
            QString::fromUtf8("Operação inválida: Já existe um cliente %1 - %2 referente a este fornecedor.")
                .arg(FormatFloat(QStringLiteral("00000"), clientes.GetCodigo().toDouble()), clientes.GetNome()));
    try {
        const int codigo = Connection->ProximoValorGerador(QStringLiteral("clientes_idgen"), 1);
        clientes.Insert();
        TDataSet& c = clientes.GetDataSet();
        TDataSet& f = fornecedores.GetDataSet();
        const auto copiar = [&c, &f](const char* Cliente, const char* Fornecedor) {
            c.FieldByName(QLatin1String(Cliente)).SetValue(f.FieldByName(QLatin1String(Fornecedor)).Value());
        };
        c.FieldByName(QStringLiteral("acodcliente")).SetAsInteger(codigo);
        copiar("anome", "arazaosocial");
        copiar("aapelido", "afantasia");
        for (const char* coluna :
             {"aendereco", "nnumero", "abairro",  "acidade",  "cod_municipio", "auf",     "acep",
              "afone",     "atipo",   "arg",      "acgf",     "observacoes",   "ind_ie",  "aemail",
              "email_nfe", "crt",     "whatsapp", "facebook", "instagram",     "twitter", "nao_destac_ref_prod_nfe"})
            copiar(coluna, coluna);
        c.FieldByName(QStringLiteral("tipo_cadastro")).SetAsString(QStringLiteral("N"));
        if (!fornecedores.GetCPF().trimmed().isEmpty()) copiar("acpf", "acpf");
        if (!cnpj.trimmed().isEmpty()) copiar("acgc", "acgc");
        if (fornecedores.GetDocEstrangeiro().size() >= 5) copiar("doc_estrangeiro", "doc_estrangeiro");
        clientes.Post();
        fornecedores.Edit();
        fornecedores.SetClienteID(codigo);
        fornecedores.Post();
        IBTransaction1.CommitRetaining();
    } catch (...) {
        IBTransaction1.RollbackRetaining();
        throw;
    }
}

void TFornecedores::qryDadosAfterOpen(TDataSet& DataSet) {
    TPessoas::qryDadosAfterOpen(DataSet);
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("acodfornecedor")).SetDisplayFormat(QStringLiteral("00000"));
    TField& cadastro = DataSet.FieldByName(QStringLiteral("dcadastro"));
    cadastro.SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cadastro.SetDisplayLabel(QStringLiteral("Data Cadastro"));
    for (const char* rotulo : {"Whatsapp", "Instagram", "Facebook", "Twitter"})
        DataSet.FieldByName(QLatin1String(rotulo)).SetDisplayLabel(QLatin1String(rotulo));
    DataSet.FieldByName(QStringLiteral("dias_atualizacao_precos"))
        .SetDisplayLabel(QString::fromUtf8("Dias atlz. preços"));
}

void TFornecedores::qryContatosAfterOpen(TDataSet& DataSet) {
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
}

void TFornecedores::qryFornecimentosAfterOpen(TDataSet& DataSet) {
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
    const std::pair<const char*, const char*> rotulos[] = {{"classe_id", "Cod. Classe"},
                                                           {"subclasse_id", "Cod. Sub-Classe"},
                                                           {"desc_classe", "Descrição Classe"},
                                                           {"desc_subclasse", "Descrição Sub-Classe"}};
    for (const auto& [campo, rotulo] : rotulos)
        DataSet.FieldByName(QLatin1String(campo)).SetDisplayLabel(QString::fromUtf8(rotulo));
    for (const char* campo : {"classe_id", "subclasse_id"})
        DataSet.FieldByName(QLatin1String(campo)).SetDisplayFormat(QStringLiteral("0000"));
}

void TFornecedores::cdsDadosAfterOpen(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodfornecedor")).SetRequired(false);
    for (const auto& [campo, validar] : dmFornecedores_impl::Validacoes)
        DataSet.FieldByName(QLatin1String(campo)).OnValidate = validar;
    DataSet.FieldByName(QStringLiteral("representante_id")).OnValidate = [this](TField& F) { ValidarRepresentante(F); };

    TClientDataSet& contatos = cdsDados.NestedDataSet(QStringLiteral("qryContatos"));
    TClientDataSet& fornecimentos = cdsDados.NestedDataSet(QStringLiteral("qryFornecimentos"));
    if (cdsContatos != &contatos) {
        cdsContatos = &contatos;
        contatos.AfterOpen = [this](TDataSet& D) { cdsContatosAfterOpen(D); };
        contatos.BeforeEdit = [this](TDataSet& D) { cdsContatosBeforeEdit(D); };
        contatos.BeforeDelete = [this](TDataSet& D) { cdsContatosBeforeDelete(D); };
        contatos.OnNewRecord = [this](TDataSet& D) { cdsContatosNewRecord(D); };
    }
    if (cdsFornecimentos != &fornecimentos) {
        cdsFornecimentos = &fornecimentos;
        fornecimentos.AfterOpen = [this](TDataSet& D) { cdsFornecimentosAfterOpen(D); };
        fornecimentos.BeforeEdit = [this](TDataSet& D) { cdsFornecimentosBeforeEdit(D); };
        fornecimentos.BeforeDelete = [this](TDataSet& D) { cdsFornecimentosBeforeDelete(D); };
        fornecimentos.OnNewRecord = [this](TDataSet& D) { cdsFornecimentosNewRecord(D); };
        DSFornecimentos.SetDataSet(cdsFornecimentos);
    }
    // The nested lists open with their parent, before these handlers could hook them.
    if (contatos.Active()) cdsContatosAfterOpen(contatos);
    if (fornecimentos.Active()) cdsFornecimentosAfterOpen(fornecimentos);
}

void TFornecedores::cdsDadosNewRecord(TDataSet& DataSet) {
    const auto texto = [&DataSet](const char* Campo, const char* Valor) {
        DataSet.FieldByName(QLatin1String(Campo)).SetAsString(QLatin1String(Valor));
    };
    texto("atipo", "J");
    DataSet.FieldByName(QStringLiteral("dcadastro")).SetAsDateTime(Date());
    texto("atipocadastro", "F");
    DataSet.FieldByName(QStringLiteral("prz_entrg")).SetAsInteger(1);
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("ncomissao_varejo")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("ncomissao_atacado")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("nnumero")).SetAsInteger(0);
    texto("cod_pais", "1058");
    texto("ind_ie", "9");
    texto("nao_destac_ref_prod_nfe", "T");
}

void TFornecedores::cdsDadosBeforePost(TDataSet& DataSet) {
    for (const char* email : {"aemail", "email_nfe"})
        TValidadorCampos::ValidarEmail(DataSet.FieldByName(QLatin1String(email)));
    TValidadorCampos::ValidarURL(DataSet.FieldByName(QStringLiteral("asite")));
    if (DataSet.FieldByName(QStringLiteral("cod_pais")).AsString().trimmed().isEmpty())
        dmFornecedores_impl::Recusar("O Código do País é requerido");
    for (const char* coluna : {"acgc", "acgf"}) {
        TField& campo = DataSet.FieldByName(QLatin1String(coluna));
        if (campo.AsString().trimmed().isEmpty()) campo.Clear();
    }
}

void TFornecedores::cdsDadosBeforeDelete(TDataSet&) {
    for (TClientDataSet* lista : {cdsContatos, cdsFornecimentos}) {
        if (!lista || !lista->Active()) continue;
        lista->First();
        while (!lista->IsEmpty()) lista->Delete();
    }
}

void TFornecedores::cdsContatosAfterOpen(TDataSet& DataSet) {
    dmFornecedores_impl::Ocultar(DataSet, {"id", "fornecedor_id"});
}
void TFornecedores::cdsContatosBeforeEdit(TDataSet&) { EditarFornecedor(); }
void TFornecedores::cdsContatosBeforeDelete(TDataSet&) { EditarFornecedor(); }
void TFornecedores::cdsContatosNewRecord(TDataSet& DataSet) { NovoDetalhe(DataSet); }
void TFornecedores::cdsFornecimentosAfterOpen(TDataSet& DataSet) {
    dmFornecedores_impl::Ocultar(DataSet, {"id", "fornecedor_id"});
}
void TFornecedores::cdsFornecimentosBeforeEdit(TDataSet&) { EditarFornecedor(); }
void TFornecedores::cdsFornecimentosBeforeDelete(TDataSet&) { EditarFornecedor(); }
void TFornecedores::cdsFornecimentosNewRecord(TDataSet& DataSet) { NovoDetalhe(DataSet); }

void TFornecedores::EditarFornecedor() {
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
}

// A provisional id, unique in its list; the stored one is drawn at save time.
void TFornecedores::NovoDetalhe(TDataSet& DataSet) {
    auto& lista = static_cast<TClientDataSet&>(DataSet);
    int maior = 0;
    dmFornecedores_impl::ParaCadaLinha(
        lista, [&maior](TDataSet& Linha) { maior = qMax(maior, Linha.FieldByName(QStringLiteral("id")).AsInteger()); });
    DataSet.FieldByName(QStringLiteral("id")).SetAsInteger(maior + 1);
}

void TFornecedores::DSFornecimentosDataChange(TField* Field) {
    if (!Field) return;
    const QString nome = Field->FieldName().toLower();
    if (nome == u"classe_id")
        VerificarDescricao(*Field, "Classe já cadastrada!", "select adescricao from classes where acodclasse = :codigo",
                           "Classe não cadastrada!", "desc_classe");
    else if (nome == u"subclasse_id")
        VerificarDescricao(*Field, "Sub Classe já cadastrada!",
                           "select adescricao from subclasses where acodsubclasse = :codigo",
                           "Sub-Classe não cadastrada!", "desc_subclasse");
}

void TFornecedores::VerificarDescricao(TField& Codigo, const char* Repetida, const char* Sql, const char* NaoCadastrada,
                                       const char* Descricao) {
    if (Codigo.IsNull() || !cdsFornecimentos) return;
    TField& descricao = cdsFornecimentos->FieldByName(QLatin1String(Descricao));
    const QVariant valor = Codigo.Value();
    const int linhaAtual = cdsFornecimentos->FieldByName(QStringLiteral("id")).AsInteger();
    bool repetida = false;
    dmFornecedores_impl::ParaCadaLinha(*cdsFornecimentos, [&](TDataSet& Linha) {
        repetida = repetida || (Linha.FieldByName(QStringLiteral("id")).AsInteger() != linhaAtual &&
                                VarSameValue(Linha.FieldByName(Codigo.FieldName()).Value(), valor));
    });
    if (repetida) {
        Codigo.Clear();
        descricao.Clear();
        throw Exception(QString::fromUtf8(Repetida));
    }
    IConsultaPtr Q = NovaConsulta();
    Q->GetSQL().SetText(QLatin1String(Sql));
    Q->ParamByName(QStringLiteral("codigo")).SetAsInteger(VarToInt(valor));
    Q->Open();
    if (Q->IsEmpty()) {
        Perguntar(QString::fromUtf8(NaoCadastrada), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        Codigo.Clear();
        descricao.Clear();
        return;
    }
    descricao.SetValue(Q->Fields()[0].Value());
}

int TFornecedores::ProximoCodigo(const char* Gerador) {
    IConsultaPtr Q = NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(QLatin1String(Gerador)));
    Q->Open();
    return Q->Fields()[0].AsInteger();
}

void TFornecedores::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                               TUpdateKind UpdateKind, bool& Applied) {
    TPessoas::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (UpdateKind == ukInsert) InserirAntes(SourceDS, DeltaDS);
    if (UpdateKind == ukModify && &SourceDS == &qryDados) ModificarAntes(DeltaDS);
}

void TFornecedores::InserirAntes(TDataSet& SourceDS, TDeltaDataSet& DeltaDS) {
    using namespace dmFornecedores_impl;
    TField& fornecedor = DeltaDS.FieldByName(QStringLiteral("fornecedor_id"));
    if (&SourceDS == &qryDados) {
        const int codigo = ProximoCodigo("fornecedores_idgen");
        DeltaDS.FieldByName(QStringLiteral("acodfornecedor")).SetNewValue(codigo);
        fornecedor.SetNewValue(codigo);
    } else if (DeltaDS.Master()) {
        DeltaDS.FieldByName(QStringLiteral("id"))
            .SetNewValue(ProximoCodigo(&SourceDS == &qryContatos ? "gen_fornecedores_contatos_id"
                                                                 : "gen_fornecedores_classes_id"));
        fornecedor.SetNewValue(ValorResultante(DeltaDS.Master()->FieldByName(QStringLiteral("acodfornecedor"))));
    }
    if (Config->GetCodCliente() == 4)
        TContasContabeis::CriarContaFornecedor(*Ctx.Database, *Ctx.Transaction, VarToInt(fornecedor.NewValue()));
    if (&SourceDS != &qryDados) return;

    const QString cpf = VarToStr(DeltaDS.FieldByName(QStringLiteral("acpf")).NewValue()).trimmed();
    if (!cpf.isEmpty()) {
        IConsultaPtr Q = NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select count(*) from fornecedor where acpf = :acpf"));
        Q->ParamByName(QStringLiteral("acpf")).SetAsString(cpf);
        Q->Open();
        if (Q->Fields()[0].AsInteger() > 0) Recusar("Já existe um registro cadastrado com o mesmo CPF");
    }
    const QString cnpj = VarToStr(DeltaDS.FieldByName(QStringLiteral("acgc")).NewValue()).trimmed();
    if (!cnpj.isEmpty() &&
        ExisteCNPJIE(*NovaConsulta(), cnpj, VarToStr(DeltaDS.FieldByName(QStringLiteral("acgf")).NewValue()).trimmed(),
                     VarToStr(DeltaDS.FieldByName(QStringLiteral("atipocadastro")).NewValue()), QVariant()))
        Recusar("Já existe um registro com o mesmo CNPJ e IE. Verifique e tente novamente");
}

void TFornecedores::ModificarAntes(TDeltaDataSet& DeltaDS) {
    using namespace dmFornecedores_impl;
    const QVariant codigo = DeltaDS.FieldByName(QStringLiteral("acodfornecedor")).OldValue();
    TField& tipoCampo = DeltaDS.FieldByName(QStringLiteral("atipocadastro"));
    const QString tipo = TextoResultante(tipoCampo);
    const QString cpf = TextoResultante(DeltaDS.FieldByName(QStringLiteral("acpf")));
    if (tipo == u"F" && !cpf.isEmpty()) {
        IConsultaPtr Q = NovaConsulta();
        Q->GetSQL().SetText(
            QStringLiteral("select count(*) from fornecedor where acodfornecedor <> :acodfornecedor "
                           "and atipocadastro = :atipocadastro and acpf = :acpf"));
        Q->ParamByName(QStringLiteral("acodfornecedor")).SetValue(codigo);
        Q->ParamByName(QStringLiteral("atipocadastro")).SetAsString(tipo);
        Q->ParamByName(QStringLiteral("acpf")).SetAsString(cpf);
        Q->Open();
        if (Q->Fields()[0].AsInteger() > 0) Recusar("Já existe um registro cadastrado com o mesmo CPF");
    }
    // An insert refuses a second row of the same CNPJ, state registration and
    // type; an update that makes one is refused the same way.
    TField& cnpj = DeltaDS.FieldByName(QStringLiteral("acgc"));
    TField& ie = DeltaDS.FieldByName(QStringLiteral("acgf"));
    if ((CampoAlterado(cnpj) || CampoAlterado(ie) || CampoAlterado(tipoCampo)) && !TextoResultante(cnpj).isEmpty() &&
        ExisteCNPJIE(*NovaConsulta(), TextoResultante(cnpj), TextoResultante(ie), tipo, codigo))
        Recusar("Já existe um registro com o mesmo CNPJ e IE. Verifique e tente novamente");
}

void TFornecedores::dspDadosAfterUpdateRecord(QObject*, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                              TUpdateKind UpdateKind) {
    if (&SourceDS != &qryDados) return;
    if (UpdateKind == ukInsert) {
        const int codigo = VarToInt(DeltaDS.FieldByName(QStringLiteral("acodfornecedor")).NewValue());
        TContas contas(nullptr, Ctx);
        contas.CriarConta(QString::asprintf("F/%.4d", codigo), QString::number(codigo), Date(), 0, false, false, 0,
                          false, QVariant());
        contas.VincularFornecedor(codigo);
    } else if (UpdateKind == ukModify) {
        AtualizarCliente(DeltaDS);
    } else {
        RegistrarExclusao(DeltaDS);
    }
}

void TFornecedores::AtualizarCliente(TDeltaDataSet& DeltaDS) {
    AtualizarClienteVinculado(Ctx, DeltaDS, DeltaDS.FieldByName(QStringLiteral("cliente_id")).OldValue());
}

void TFornecedores::RegistrarExclusao(TDeltaDataSet& DeltaDS) {
    const auto antigo = [&DeltaDS](const char* Coluna) {
        return VarToStr(DeltaDS.FieldByName(QLatin1String(Coluna)).OldValue());
    };
    const bool juridica = antigo("atipo") == u"J";
    const QString texto =
        QString::fromUtf8("Fornecedor Excluído: %1-%2 %3: %4 %5: %6 Fone: %7")
            .arg(FormatFloat(QStringLiteral("00000"),
                             VarToInt(DeltaDS.FieldByName(QStringLiteral("acodfornecedor")).OldValue())),
                 antigo("arazaosocial"), juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"),
                 antigo(juridica ? "acgc" : "acpf"), juridica ? QStringLiteral("IE") : QStringLiteral("RG"),
                 antigo(juridica ? "acgf" : "arg"),
                 QStringList{antigo("afone"), antigo("acelular"), antigo("whatsapp")}.join(QStringLiteral(" / ")));
    TSysEventLogger logger(*Ctx.Database, *Ctx.Transaction);
    logger.RegistrarEventoDoUsuario(3, texto);
}

void TFornecedores::dspDadosGetTableName(QObject*, TDataSet& DataSet, QString& TableName) {
    if (&DataSet == &qryDados)
        TableName = QStringLiteral("FORNECEDOR");
    else if (&DataSet == &qryContatos)
        TableName = QStringLiteral("FORNECEDORES_CONTATOS");
    else if (&DataSet == &qryFornecimentos)
        TableName = QStringLiteral("FORNECEDORES_CLASSES");
}

void TFornecedores::dspDadosUpdateData(QObject*, TDeltaDataSet& DataSet) {
    const TProviderFlags chave = pfInUpdate | pfInWhere | pfInKey;
    DataSet.FieldByName(QStringLiteral("acodfornecedor")).SetProviderFlags(chave);
    DataSet.FieldByName(QStringLiteral("acodfornecedor")).SetRequired(false);
    DataSet.FieldByName(QStringLiteral("nome_representante")).SetProviderFlags({});
    DataSet.FieldByName(QStringLiteral("fornecedor_id")).SetProviderFlags({});
    TDeltaDataSet& contatos = DataSet.NestedDataSet(QStringLiteral("qryContatos"));
    contatos.FieldByName(QStringLiteral("id")).SetProviderFlags(chave);
    TDeltaDataSet& classes = DataSet.NestedDataSet(QStringLiteral("qryFornecimentos"));
    classes.FieldByName(QStringLiteral("id")).SetProviderFlags(chave);
    for (const char* campo : {"desc_classe", "desc_subclasse"})
        classes.FieldByName(QLatin1String(campo)).SetProviderFlags({});
}
