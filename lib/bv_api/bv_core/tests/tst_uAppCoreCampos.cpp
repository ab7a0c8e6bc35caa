#include <uAppCoreCampos.h>

#include <uAppCore.h>

#include <DBClient.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <QdFixtureBanco.h>
#include <QdServidorHttp.h>
#include <QdTesting.h>
#include <Variants.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>

#include <functional>

namespace tst_uAppCoreCampos_impl {

// A row in edit with one text field labelled "Preço", holding "VELHO", and
// a float field; validators are assigned afterwards.
class TCampoTeste {
public:
    TCampoTeste() {
        Dados.FieldDefs().Add(QStringLiteral("TEXTO"), ftString, 60);
        Dados.FieldDefs().Add(QStringLiteral("NUMERO"), ftFloat);
        Dados.CreateDataSet();
        Texto().SetDisplayLabel(QStringLiteral("Preço"));
        Dados.Append();
        Texto().SetAsString(QStringLiteral("VELHO"));
    }
    TField& Texto() { return Dados.FieldByName(QStringLiteral("TEXTO")); }
    TField& Numero() { return Dados.FieldByName(QStringLiteral("NUMERO")); }

private:
    TClientDataSet Dados;
};

// A web service on 127.0.0.1 (the shared fake server): each connection gets
// Resposta, or with Responder false nothing at all until the server ends.
class TServidorTeste {
public:
    explicit TServidorTeste(const QByteArray& Resposta, bool Responder = true, bool Tls = false)
        : FServidor(Tls ? QdTeste::TServidorHttp::TModo::Tls : QdTeste::TServidorHttp::TModo::Normal) {
        QdTeste::TRespostaHttp r;
        r.Literal = Resposta;
        r.SemResposta = !Responder;
        FServidor.RespostaPadrao(r);
    }
    QString Endereco(const char* Esquema = "http") const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(Esquema)).arg(FServidor.Porta());
    }
    QByteArray Pedido() const {
        const QList<QdTeste::TPedidoHttp> pedidos = FServidor.Pedidos();
        return pedidos.isEmpty() ? QByteArray() : pedidos.last().Bruto;
    }
    int Conexoes() const { return FServidor.Conexoes(); }

private:
    QdTeste::TServidorHttp FServidor;
};

QByteArray Http(const char* Status, const QByteArray& Corpo) {
    return QByteArray("HTTP/1.1 ") + Status +
           "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(Corpo.size()) + "\r\n\r\n" + Corpo;
}

QByteArray AvenidaPaulista() {
    return QStringLiteral(R"({"cep": "01310-100", "logradouro": "Avenida Paulista",
 "complemento": "de 612 a 1510 - lado par", "bairro": "Bela Vista", "localidade": "São Paulo", "uf": "SP",
 "ibge": "3550308", "gia": "1004", "ddd": "11"})")
        .toUtf8();
}

}  // namespace tst_uAppCoreCampos_impl

using namespace tst_uAppCoreCampos_impl;

TEST(TValidadorCampos, ValidatorsRefuseThroughOnValidateAndKeepTheOldValue) {
    using V = void (*)(TField&);
    const V valor = TValidadorCampos::ValidarValor;
    const V quantidade = TValidadorCampos::ValidarQuantidade;
    const V percentual = TValidadorCampos::ValidarPercentual;
    const V email = TValidadorCampos::ValidarEmail;
    const V url = TValidadorCampos::ValidarURL;
    const V telefone = TValidadorCampos::ValidarTelefone;
    const V numerico = TValidadorCampos::ValidarNumerico;
    const V data = TValidadorCampos::ValidarData;
    const V dataHora = TValidadorCampos::ValidarDataHora;
    const V municipio = TValidadorCampos::ValidarCodigoMunicipio;
    const V referencia = TValidadorCampos::ValidarReferencia;
    const V localizacao = TValidadorCampos::ValidarLocalizacao;
    const V cep = TValidadorCampos::ValidarCEP;
    const QString negativo = QStringLiteral("Não são permitidos números negativos neste campo: (Preço)");
    const QString foraDaFaixa =
        QStringLiteral("Valor fora da faixa para o campo (Preço). Faixa de valores válidos: 0..100");
    const QString soNumeros = QStringLiteral("Valor informado inválido. Só serão permitidos números.");
    struct {
        const char* Nome;
        V Validador;
        QVariant Valor;
        QString Mensagem;  // empty: accepted
    } const casos[] = {
        {"ValorNulo", valor, Null(), QStringLiteral("Campo requerido: (Preço)")},
        {"ValorZero", valor, QStringLiteral("0"), {}},
        {"ValorQuaseZeroNegativo", valor, QStringLiteral("-0,00009"), {}},
        {"ValorNegativoNoLimite", valor, QStringLiteral("-0,0001"), negativo},
        {"QuantidadeNegativa", quantidade, QStringLiteral("-1"), negativo},
        {"PercentualNulo", percentual, Null(),
         QStringLiteral("Campo requerido (Preço). Faixa de valores válidos: 0..100")},
        {"PercentualCem", percentual, QStringLiteral("100"), {}},
        {"PercentualAcimaDeCem", percentual, QStringLiteral("100,01"), foraDaFaixa},
        {"PercentualNegativo", percentual, QStringLiteral("-1"), foraDaFaixa},
        {"EmailVazio", email, QString(), {}},
        {"EmailValido", email, QStringLiteral("fulano@empresa.com.br"), {}},
        {"EmailSemDominio", email, QStringLiteral("fulano@"), QStringLiteral("E-mail inválido")},
        {"URLValida", url, QStringLiteral("https://quindora.com.br/suporte"), {}},
        {"URLSemPonto", url, QStringLiteral("quindora"), QStringLiteral("URL inválida")},
        {"TelefoneComSinais", telefone, QStringLiteral("(11)3333-4444/5555"), {}},
        {"TelefoneComEspaco", telefone, QStringLiteral("(11) 3333-4444"),
         QStringLiteral("Valor informado para o Nº Telefone é inválido. Só serão permitidos números, parêntesis, "
                        "traços e barras.")},
        {"NumericoComZeroAEsquerda", numerico, QStringLiteral("0123"), {}},
        {"NumericoComLetra", numerico, QStringLiteral("12a"), soNumeros},
        {"DataValida", data, QStringLiteral("29/02/2024"), {}},
        {"DataInexistente", data, QStringLiteral("29/02/2023"), QStringLiteral("Data inválida")},
        {"DataComTracos", data, QStringLiteral("13-12-2026"),
         QStringLiteral("Valor informado inválido. Só serão permitidos números e barras.")},
        {"DataHoraValida", dataHora, QStringLiteral("13/12/2026 10:30:00"), {}},
        {"DataHoraInexistente", dataHora, QStringLiteral("13/12/2026 25:00"), QStringLiteral("Data/Hora inválida")},
        {"DataHoraComLetra", dataHora, QStringLiteral("13/12/2026T10:30"),
         QStringLiteral("Valor informado inválido. Só serão permitidos números, dois pontos, espaços e barras.")},
        {"MunicipioValido", municipio, QStringLiteral("3550308"), {}},
        {"MunicipioCurto", municipio, QStringLiteral("355030"),
         QStringLiteral("O código do município deve ter 7(sete) dígitos. Verifique e tente novamente.")},
        {"MunicipioComLetra", municipio, QStringLiteral("35503O8"),
         QStringLiteral("Valor informado para o código do município é inválido. São permitidos apenas números.")},
        {"ReferenciaValida", referencia, QStringLiteral("AB-12.3/4 @X"), {}},
        {"ReferenciaMinuscula", referencia, QStringLiteral("ab"),
         QStringLiteral("Valor informado para a Referência é inválido. Só são permitidos números, letras maiúsculas, "
                        "ponto, traço e barra.")},
        {"LocalizacaoValida", localizacao, QStringLiteral("A-12.3/4"), {}},
        {"LocalizacaoComEspaco", localizacao, QStringLiteral("A 12"),
         QStringLiteral("Valor informado para a Localização é inválido. Só são permitidos números, letras "
                        "maiúsculas, ponto, traço e barra.")},
        {"CEPVazio", cep, QString(), {}},
        {"CEPValido", cep, QStringLiteral("01310100"), {}},
        {"CEPComTraco", cep, QStringLiteral("01310-100"), soNumeros},
        {"CEPCurto", cep, QStringLiteral("0131010"), QStringLiteral("CEP inválido")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TCampoTeste campo;
        campo.Texto().OnValidate = c.Validador;
        if (c.Mensagem.isEmpty()) {
            EXPECT_NO_THROW(campo.Texto().SetValue(c.Valor));
            EXPECT_EQ(campo.Texto().Value(), VarIsNull(c.Valor) || c.Valor.toString().isEmpty() ? Null() : c.Valor);
        } else {
            EXPECT_TRUE(
                QdTeste::Lanca<uAppCore::EValidationError>([&] { campo.Texto().SetValue(c.Valor); }, c.Mensagem));
            EXPECT_EQ(campo.Texto().AsString(), QStringLiteral("VELHO"));
        }
    }
}

// A numeric field's text is the platform's float text, with its decimal comma.
TEST(TValidadorCampos, NumericFieldIsReadThroughItsText) {
    TCampoTeste campo;
    campo.Numero().OnValidate = TValidadorCampos::ValidarValor;
    campo.Numero().SetAsFloat(12.5);
    campo.Numero().SetAsFloat(-0.00005);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { campo.Numero().SetAsFloat(-2.5); },
        QStringLiteral("Não são permitidos números negativos neste campo: (NUMERO)")));
    EXPECT_EQ(campo.Numero().AsFloat(), -0.00005);
}

// A people table keyed by company and code, read by a query whose writes go
// through TTableDataUpdater. NOME_CURTO is no column of the table: flagged
// like one, only CamposIgnorados keeps it out of the statements.
class TTableDataUpdaterTest : public QdFixtureBanco {
protected:
    TTableDataUpdaterTest() {
        Executar(QStringLiteral(R"(create table PESSOAS (
  EMPRESA integer not null,
  CODIGO integer not null,
  NOME varchar(40) character set ISO8859_1,
  CIDADE varchar(40) character set ISO8859_1,
  FOTO blob sub_type 0,
  constraint PK_PESSOAS primary key (EMPRESA, CODIGO)))"));
        Database.SetDatabaseName(CaminhoBanco());
        Database.Params().Add(QStringLiteral("user_name=QUINDORA"));
        Transacao.SetDefaultDatabase(&Database);
        Database.SetDefaultTransaction(&Transacao);
        Transacao.Params().SetText(QStringLiteral("read_committed,rec_version,nowait"));
        Query.SetDatabase(&Database);
        Query.SQL().SetText(QStringLiteral(
            "select P.EMPRESA, P.CODIGO, P.NOME, P.CIDADE, P.FOTO, substring(P.NOME from 1 for 3) as NOME_CURTO "
            "from PESSOAS P order by P.EMPRESA, P.CODIGO"));
        Query.OnUpdateRecord = [this](TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
            UpdateAction = uaFail;
            TTableDataUpdater::UpdateRecord(Tabela, DataSet, UpdateKind, UpdateAction, Chaves,
                                            QStringLiteral("NOME_CURTO"));
            Acoes << UpdateAction;
        };
    }
    void Abrir() {
        Query.Open();
        TField& curto = Query.FieldByName(QStringLiteral("NOME_CURTO"));
        curto.SetProviderFlags(pfInUpdate | pfInWhere);
        curto.SetReadOnly(false);
    }
    void NovaPessoa(int Empresa, int Codigo, const QString& Nome, const QVariant& Cidade = {}) {
        Executar(QStringLiteral("insert into PESSOAS (EMPRESA, CODIGO, NOME, CIDADE) values (:e, :c, :n, :ci)"),
                 {{"e", Empresa}, {"c", Codigo}, {"n", Nome}, {"ci", Cidade}});
    }
    void Editar(int Empresa, int Codigo, const QString& Campo, const QVariant& Valor) {
        ASSERT_TRUE(Query.Locate(QStringLiteral("EMPRESA;CODIGO"), QVariantList{Empresa, Codigo}));
        Query.Edit();
        Query.FieldByName(Campo).SetValue(Valor);
        Query.Post();
    }
    // What another station reads: committed rows as "EMPRESA/CODIGO:NOME:CIDADE".
    QString Gravadas() {
        Transacao.CommitRetaining();
        QStringList out;
        for (const fb::Row& r :
             Consultar(QStringLiteral("select EMPRESA, CODIGO, NOME, CIDADE from PESSOAS order by EMPRESA, CODIGO")))
            out << QStringLiteral("%1/%2:%3:%4")
                       .arg(r[0].toInt())
                       .arg(r[1].toInt())
                       .arg(r[2].toString(), VarIsNull(r[3]) ? QStringLiteral("<null>") : r[3].toString());
        return out.join(u';');
    }

    QString Tabela = QStringLiteral("PESSOAS");
    QVariant Chaves = QStringList{QStringLiteral("EMPRESA"), QStringLiteral("CODIGO")};
    QList<TIBUpdateAction> Acoes;
    TIBDatabase Database;
    TIBTransaction Transacao;
    TIBQuery Query;
};

TEST_F(TTableDataUpdaterTest, InsertWritesTheValuedFieldsBoundSoAnApostropheIsStoredIntact) {
    Abrir();
    Query.Append();
    Query.FieldByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
    Query.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(10);
    Query.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("JOANA D'ÁVILA'); delete from PESSOAS; --"));
    Query.FieldByName(QStringLiteral("NOME_CURTO")).SetAsString(QStringLiteral("JOA"));
    Query.Post();
    EXPECT_EQ(Acoes, QList<TIBUpdateAction>{uaApplied});
    EXPECT_EQ(Gravadas(), QStringLiteral("1/10:JOANA D'ÁVILA'); delete from PESSOAS; --:<null>"));
}

// Only the changed fields are written: a column another station changed
// meanwhile keeps its value.
TEST_F(TTableDataUpdaterTest, ModifyWritesOnlyTheChangedFields) {
    NovaPessoa(1, 10, QStringLiteral("ANA"), QStringLiteral("SANTOS"));
    NovaPessoa(1, 20, QStringLiteral("ANA"), QStringLiteral("SANTOS"));
    Abrir();
    Executar(QStringLiteral("update PESSOAS set CIDADE = 'CAMPINAS' where CODIGO = 10"));
    Editar(1, 10, QStringLiteral("NOME"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(Acoes, QList<TIBUpdateAction>{uaApplied});
    EXPECT_EQ(Gravadas(), QStringLiteral("1/10:ANA MARIA:CAMPINAS;1/20:ANA:SANTOS"));
}

// The changed fields must still hold what was read, a Null among them, a
// blob too.
TEST_F(TTableDataUpdaterTest, ModifyOfARowAnotherStationChangedRaisesAndWritesNothing) {
    struct {
        const char* Nome;
        const char* Campo;
        QVariant Lido;
        const char* Outra;  // what the other station writes
        const char* Antes = nullptr;  // the row as read, besides its name and city
    } const casos[] = {
        {"NomeWithValue", "NOME", QStringLiteral("ANA"), "update PESSOAS set NOME = 'BIA'"},
        {"CidadeWasNull", "CIDADE", QVariant(), "update PESSOAS set CIDADE = 'SANTOS'"},
        {"BlobWasNull", "FOTO", QVariant(), "update PESSOAS set FOTO = 'NOVA'"},
        {"BlobWithValue", "FOTO", QVariant(), "update PESSOAS set FOTO = 'NOVA'", "update PESSOAS set FOTO = 'VELHA'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Query.Close();
        Executar(QStringLiteral("delete from PESSOAS"));
        NovaPessoa(1, 10, QStringLiteral("ANA"), c.Lido);
        if (c.Antes) Executar(QString::fromLatin1(c.Antes));
        Abrir();
        Executar(QString::fromLatin1(c.Outra));
        const QString antes = Gravadas() + QStringLiteral("|") + Consultar(QStringLiteral("select FOTO from PESSOAS"))[0][0].toString();
        Query.Edit();
        Query.FieldByName(QString::fromLatin1(c.Campo)).SetAsString(QStringLiteral("CARLA"));
        EXPECT_TRUE(QdTeste::Lanca<EDatabaseError>([&] { Query.Post(); },
                                                   QStringLiteral("Record not found or changed by another user")));
        Query.Cancel();
        EXPECT_EQ(Gravadas() + QStringLiteral("|") + Consultar(QStringLiteral("select FOTO from PESSOAS"))[0][0].toString(),
                  antes);
    }
}

TEST_F(TTableDataUpdaterTest, ModifyWithOnlyAnIgnoredFieldChangedRunsNothingAndIsApplied) {
    NovaPessoa(1, 10, QStringLiteral("ANA"));
    Abrir();
    // A statement that ran would find no row and raise.
    Executar(QStringLiteral("delete from PESSOAS"));
    EXPECT_NO_THROW(Editar(1, 10, QStringLiteral("NOME_CURTO"), QStringLiteral("XYZ")));
    EXPECT_EQ(Acoes, QList<TIBUpdateAction>{uaApplied});
}

// The key is matched by its old value once, whatever else changed.
TEST_F(TTableDataUpdaterTest, ModifyOfTheKeyMovesTheRow) {
    NovaPessoa(1, 10, QStringLiteral("ANA"));
    NovaPessoa(2, 10, QStringLiteral("BIA"));
    Abrir();
    Editar(1, 10, QStringLiteral("CODIGO"), 11);
    EXPECT_EQ(Gravadas(), QStringLiteral("1/11:ANA:<null>;2/10:BIA:<null>"));
}

TEST_F(TTableDataUpdaterTest, DeleteRemovesTheRowOfOneKeyOrOfAKeyList) {
    struct {
        const char* Nome;
        QVariant Chaves;
        const char* Restam;
    } const casos[] = {
        {"OneKey", QStringLiteral("CODIGO"), "1/20:BIA:<null>;2/30:CAIO:<null>"},
        {"KeyList", QStringList{QStringLiteral("EMPRESA"), QStringLiteral("CODIGO")},
         "1/20:BIA:<null>;2/30:CAIO:<null>"},
        {"KeyVariantList", QVariantList{QStringLiteral("empresa"), QStringLiteral("codigo")},
         "1/20:BIA:<null>;2/30:CAIO:<null>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Query.Close();
        Executar(QStringLiteral("delete from PESSOAS"));
        NovaPessoa(1, 10, QStringLiteral("ANA"));
        NovaPessoa(1, 20, QStringLiteral("BIA"));
        NovaPessoa(2, 30, QStringLiteral("CAIO"));
        Chaves = c.Chaves;
        Acoes.clear();
        Abrir();
        ASSERT_TRUE(Query.Locate(QStringLiteral("CODIGO"), 10));
        Query.Delete();
        EXPECT_EQ(Acoes, QList<TIBUpdateAction>{uaApplied});
        EXPECT_EQ(Gravadas(), QString::fromUtf8(c.Restam));
    }
}

// Names are spliced into the statement, so they must be plain identifiers;
// a missing key would otherwise reach every row.
TEST_F(TTableDataUpdaterTest, BadNamesAndMissingKeysRaiseBeforeAnyWrite) {
    struct {
        const char* Nome;
        QString Tabela;
        QVariant Chaves;
    } const casos[] = {
        {"TableWithStatement", QStringLiteral("PESSOAS where 1=1; --"), QStringLiteral("CODIGO")},
        {"KeyWithCondition", QStringLiteral("PESSOAS"), QStringLiteral("CODIGO or 1=1")},
        {"KeyNotInRecord", QStringLiteral("PESSOAS"), QStringLiteral("MATRICULA")},
        {"NoKey", QStringLiteral("PESSOAS"), QVariant()},
        {"EmptyKeyList", QStringLiteral("PESSOAS"), QStringList()},
    };
    NovaPessoa(1, 10, QStringLiteral("ANA"));
    NovaPessoa(1, 20, QStringLiteral("BIA"));
    Abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Tabela = c.Tabela;
        Chaves = c.Chaves;
        ASSERT_TRUE(Query.Locate(QStringLiteral("CODIGO"), 10));
        EXPECT_THROW(Query.Delete(), EDatabaseError);
        EXPECT_EQ(Gravadas(), QStringLiteral("1/10:ANA:<null>;1/20:BIA:<null>"));
    }
}

TEST(NullIf, GivesNullOnlyForAnEqualValue) {
    struct {
        const char* Nome;
        QVariant Valor, ValorNulo;
        bool Nulo;
    } const casos[] = {
        {"IntegersEqual", 0, 0, true},
        {"IntegersDiffer", 1, 0, false},
        {"IntegerAndDouble", 2, 2.0, true},
        {"EmptyTexts", QString(), QString(), true},
        {"TextAndNumberNeverEqual", QStringLiteral("abc"), 0, false},
        {"NullAndNull", Null(), Null(), true},
        {"ValueAndNull", 5, Null(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QVariant resultado = NullIf(c.Valor, c.ValorNulo);
        EXPECT_EQ(VarIsNull(resultado), c.Nulo);
        EXPECT_EQ(resultado, c.Nulo ? Null() : c.Valor);
    }
}

TEST(IfNull, ReplacesOnlyNull) {
    EXPECT_EQ(IfNull(Null(), 5), QVariant(5));
    EXPECT_EQ(IfNull(0, 5), QVariant(0));
    EXPECT_EQ(IfNull(QString(), QStringLiteral("x")), QVariant(QString()));  // empty text is a value
    EXPECT_TRUE(VarIsEmpty(IfNull(Unassigned(), 5)));
}

TEST(JsonParaVariant, ConvertsEachKindAndOnlyWholeDateTexts) {
    const QJsonObject json = QJsonDocument::fromJson(R"({
        "nulo": null, "sim": true, "inteiro": 9007199254740993, "real": 1.5,
        "momento": "2024-05-01T10:20:30.123Z", "data": "2024-05-01", "hora": "T10:20:30.123Z",
        "frase": "Entregue em 2024-05-01", "impossivel": "2024-02-30", "texto": "abc",
        "lista": [1, "a"], "objeto": {"a": 1}})")
                                 .object();
    ASSERT_FALSE(json.isEmpty());
    struct {
        const char* Chave;
        QVariant Esperado;
    } const casos[] = {
        {"nulo", Null()},
        {"ausente", Null()},
        {"sim", true},
        {"inteiro", qint64(9007199254740993)},  // beyond a double's exact integers
        {"real", 1.5},
        {"momento", QVariant::fromValue(EncodeDate(2024, 5, 1) + EncodeTime(10, 20, 30, 123).Value())},
        {"data", QVariant::fromValue(EncodeDate(2024, 5, 1))},
        {"hora", QVariant::fromValue(EncodeTime(10, 20, 30, 123))},
        {"frase", QStringLiteral("Entregue em 2024-05-01")},
        {"impossivel", QStringLiteral("2024-02-30")},
        {"texto", QStringLiteral("abc")},
        {"lista", QStringLiteral(R"([1,"a"])")},
        {"objeto", QStringLiteral(R"({"a":1})")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        const QVariant resultado = JsonParaVariant(json.value(QLatin1String(c.Chave)));
        EXPECT_EQ(resultado.typeId(), c.Esperado.typeId());
        EXPECT_EQ(resultado, c.Esperado);
    }
}

// The look-up's service is process-wide: each test points it at its own
// server and puts the old one back.
class ConsultarCEPWebTest : public ::testing::Test {
protected:
    ~ConsultarCEPWebTest() override { SetServicoCEPWeb(FAnterior); }
    void Usar(const QString& Endereco, int TimeOut = 5000, const QString& ArquivoCA = {}) {
        TServicoCEPWeb servico;
        servico.Endereco = Endereco;
        servico.TimeOut = TimeOut;
        servico.ArquivoCA = ArquivoCA;
        SetServicoCEPWeb(servico);
    }

private:
    TServicoCEPWeb FAnterior = ServicoCEPWeb();
};

TEST_F(ConsultarCEPWebTest, GoodAnswerFillsTheInfoFromTheDigitsOfTheCode) {
    TServidorTeste servidor(Http("200 OK", AvenidaPaulista()));
    Usar(servidor.Endereco() + QStringLiteral("/"));
    const ICepInfoPtr info = ConsultarCEPWeb(QStringLiteral("01310-100"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetCEP(), QStringLiteral("01310-100"));
    EXPECT_EQ(info->GetLogradouro(), QStringLiteral("Avenida Paulista"));
    EXPECT_EQ(info->GetComplemento(), QStringLiteral("de 612 a 1510 - lado par"));
    EXPECT_EQ(info->GetBairro(), QStringLiteral("Bela Vista"));
    EXPECT_EQ(info->GetCidade(), QStringLiteral("São Paulo"));
    EXPECT_EQ(info->GetUF(), QStringLiteral("SP"));
    EXPECT_EQ(info->GetCodigoIBGE(), QStringLiteral("3550308"));
    const QByteArray pedido = servidor.Pedido();
    EXPECT_TRUE(pedido.startsWith("GET /ws/01310100/json HTTP/1.1\r\n")) << pedido.toStdString();
    EXPECT_TRUE(pedido.contains("\r\nAccept: application/vnd.discogs.v2.plaintext+json\r\n"));
    EXPECT_TRUE(pedido.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
}

TEST_F(ConsultarCEPWebTest, UnknownCodeOrOtherStatusGivesNoInfo) {
    struct {
        const char* Nome;
        QByteArray Resposta;
    } const casos[] = {
        {"Erro", Http("200 OK", R"({"erro": true})")},
        {"NotFound", Http("404 Not Found", AvenidaPaulista())},
        {"BadRequest", Http("400 Bad Request", "<html>Bad Request</html>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TServidorTeste servidor(c.Resposta);
        Usar(servidor.Endereco());
        EXPECT_EQ(ConsultarCEPWeb(QStringLiteral("99999999")), nullptr);
        EXPECT_EQ(servidor.Conexoes(), 1);
    }
}

// Only the code's digits reach the path: anything else a user typed is
// dropped, and a code without 8 of them is not asked at all.
TEST_F(ConsultarCEPWebTest, TextAroundTheDigitsNeverReachesTheRequest) {
    TServidorTeste servidor(Http("200 OK", AvenidaPaulista()));
    Usar(servidor.Endereco());
    EXPECT_EQ(ConsultarCEPWeb(QStringLiteral("0131010")), nullptr);
    EXPECT_EQ(ConsultarCEPWeb(QStringLiteral("../../admin?x=")), nullptr);
    EXPECT_EQ(servidor.Conexoes(), 0);
    ASSERT_TRUE(ConsultarCEPWeb(QStringLiteral("../01310?100#x")));
    EXPECT_TRUE(servidor.Pedido().startsWith("GET /ws/01310100/json HTTP/1.1\r\n"));
}

TEST_F(ConsultarCEPWebTest, AnswerThatIsNotJsonRaises) {
    TServidorTeste servidor(Http("200 OK", "<html><body>Servidor em manutenção</body></html>"));
    Usar(servidor.Endereco());
    EXPECT_THROW(ConsultarCEPWeb(QStringLiteral("01310100")), EConvertError);
}

TEST_F(ConsultarCEPWebTest, ServerThatNeverAnswersTimesOut) {
    TServidorTeste servidor({}, false);
    Usar(servidor.Endereco(), 300);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW(ConsultarCEPWeb(QStringLiteral("01310100")), EInOutError);
    EXPECT_LT(relogio.elapsed(), 10000);  // the setting's time-out, not the default 30 s
}

TEST_F(ConsultarCEPWebTest, RefusedConnectionRaises) {
    quint16 porta = 0;
    {
        QTcpServer livre;
        ASSERT_TRUE(livre.listen(QHostAddress::LocalHost, 0));
        porta = livre.serverPort();
    }
    Usar(QStringLiteral("http://127.0.0.1:%1").arg(porta));
    EXPECT_THROW(ConsultarCEPWeb(QStringLiteral("01310100")), EInOutError);
}

TEST_F(ConsultarCEPWebTest, HttpsPeerOutsideTheTrustedAuthoritiesIsRefused) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend for the test server";
    TServidorTeste servidor(Http("200 OK", AvenidaPaulista()), true, true);
    Usar(servidor.Endereco("https"));
    EXPECT_THROW(ConsultarCEPWeb(QStringLiteral("01310100")), EInOutError);

    Usar(servidor.Endereco("https"), 5000,
         QdTeste::TPkiTeste::Obter().ArquivoCA);
    const ICepInfoPtr info = ConsultarCEPWeb(QStringLiteral("01310100"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetCidade(), QStringLiteral("São Paulo"));
}

// A redirect from HTTPS to plain HTTP would send the look-up, and take its
// answer, in clear; HTTP may still move up to HTTPS.
TEST_F(ConsultarCEPWebTest, RedirectIsFollowedOnlyToHttps) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend for the test server";
    const QString autoridade = QdTeste::TPkiTeste::Obter().ArquivoCA;
    struct {
        const char* Caso;
        bool OrigemTls;
        bool DestinoTls;
        bool Segue;
    } const casos[] = {
        {"https to http", true, false, false},
        {"http to http", false, false, false},
        {"http to https", false, true, true},
        {"https to https", true, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorTeste destino(Http("200 OK", AvenidaPaulista()), true, c.DestinoTls);
        const QString novo = destino.Endereco(c.DestinoTls ? "https" : "http") + QStringLiteral("/ws/01310100/json");
        TServidorTeste origem(
            "HTTP/1.1 302 Found\r\nLocation: " + novo.toUtf8() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
            true, c.OrigemTls);
        Usar(origem.Endereco(c.OrigemTls ? "https" : "http"), 5000, autoridade);
        if (c.Segue) {
            const ICepInfoPtr info = ConsultarCEPWeb(QStringLiteral("01310100"));
            ASSERT_TRUE(info);
            EXPECT_EQ(info->GetCidade(), QStringLiteral("São Paulo"));
        } else {
            EXPECT_THROW(ConsultarCEPWeb(QStringLiteral("01310100")), EInOutError);
            EXPECT_EQ(destino.Conexoes(), 0);
        }
        EXPECT_EQ(origem.Conexoes(), 1);
    }
}

// libcurl reads a time-out of 0 as none at all.
TEST_F(ConsultarCEPWebTest, TimeOutOfZeroOrLessKeepsTheDefault) {
    for (int TimeOut : {0, -1}) {
        SCOPED_TRACE(TimeOut);
        Usar(QStringLiteral("https://exemplo.com.br"), TimeOut);
        EXPECT_EQ(ServicoCEPWeb().TimeOut, 30000);
    }
}

TEST(TCST, BlankIsValidOnlyWhenNotRequiredAndCodesComeFromTheList) {
    EXPECT_TRUE(TCST_PIS_COFINS::Valido(QStringLiteral("  "), false));
    EXPECT_FALSE(TCST_PIS_COFINS::Valido(QString(), true));
    EXPECT_TRUE(TCST_PIS_COFINS::Valido(QStringLiteral("50"), true));
    EXPECT_TRUE(TCST_PIS_COFINS::Valido(QStringLiteral(" 99 "), true));
    EXPECT_FALSE(TCST_PIS_COFINS::Valido(QStringLiteral("48"), true));
    EXPECT_FALSE(TCST_PIS_COFINS::Valido(QStringLiteral("0"), true));
    EXPECT_FALSE(TCST_PIS_COFINS::Valido(QStringLiteral("01,02"), true));   // a list is not one code
    EXPECT_TRUE(TCST_IPI::Valido(QStringLiteral("00"), true));
    EXPECT_FALSE(TCST_IPI::Valido(QStringLiteral("06"), true));
    EXPECT_TRUE(TCST_IPI::Valido(QString(), false));
}

TEST(InfoVersaoArquivo, OnlyTheRunningProgramAnswersWithItsBuildFlags) {
    bool Special = true, Private = true, Debug = false, Pre = true;
    ASSERT_TRUE(InfoVersaoArquivo(QCoreApplication::applicationFilePath(), Special, Private, Debug, Pre));
#ifdef NDEBUG
    EXPECT_FALSE(Debug);
#else
    EXPECT_TRUE(Debug);   // test builds must never pass for a release build
#endif
    EXPECT_FALSE(Special);
    EXPECT_FALSE(Private);
    Debug = true;
    EXPECT_FALSE(InfoVersaoArquivo(QStringLiteral("/bin/sh"), Special, Private, Debug, Pre));
    EXPECT_FALSE(Debug);
    EXPECT_FALSE(Pre);
}
