#include "BancoNegocio.h"
#include "ServidorCepTeste.h"

#include <dmCEPs.h>
#include <dmConfig.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uQD_Proc.h>

#include <MessageHook.h>
#include <QdTesting.h>
#include <Variants.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace tst_dmCEPs_impl {

QByteArray Resposta(const char* Logradouro) {
    return QStringLiteral(R"({"cep": "60811-341", "logradouro": "%1", "complemento": " até 999 ",
 "bairro": " Água Fria ", "localidade": "Fortaleza", "uf": "ce", "ibge": " 2304400 "})")
        .arg(QString::fromUtf8(Logradouro))
        .toUtf8();
}

// The station settings file and the web service are process-wide: each test
// has its own and puts the old ones back.
class TCEPSTest : public TBancoNegocio {
protected:
    TCEPSTest() {
        ArquivoConfig = FPasta.Arquivo(QStringLiteral("qd_config.ini"));
        Estacao("");
        NovaCidade(1, QStringLiteral("FORTALEZA"), QStringLiteral("2304400"), 23);
        Executar(
            QStringLiteral("insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) "
                           "values (7, 'AÇÚCAR D''ÁVILA', '2304400')"));
        Executar(QStringLiteral("insert into tipos_lograd (id, tipo) values (20, 'RUA')"));
    }
    ~TCEPSTest() override {
        SetServicoCEPWeb(FServicoAnterior);
        SetMessageBoxHook({});
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }

    void Estacao(const QByteArray& Secoes) {
        LiberarLocalConfig();
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n" + Secoes);
    }
    void Usar(const TServidorCepTeste& Servidor) {
        TServicoCEPWeb servico;
        servico.Endereco = Servidor.Endereco();
        servico.TimeOut = 5000;
        SetServicoCEPWeb(servico);
    }
    // The row of ceps as "acep|tipo_id|alogradouro|auf|bairro_id|aviso".
    QString Cep(const QString& Acep) {
        const auto linhas = Consultar(QStringLiteral("select acep, tipo_id, alogradouro, auf, bairro_id, "
                                                     "aviso_desativado from ceps where acep = :a"),
                                      {{QStringLiteral("a"), Acep}});
        if (linhas.isEmpty()) return QStringLiteral("<none>");
        QStringList campos;
        for (const QVariant& v : linhas[0])
            campos << (VarIsNull(v) ? QStringLiteral("<null>") : v.toString().trimmed());
        return campos.join(u'|');
    }

    QdTeste::TPastaTemporaria FPasta;
    TServicoCEPWeb FServicoAnterior = ServicoCEPWeb();
};

TEST_F(TCEPSTest, FindByKeyReadsARegisteredCodeWithoutAskingTheService) {
    TServidorCepTeste servidor(Resposta("Avenida Brasil"));
    Usar(servidor);
    Executar(
        QStringLiteral("insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id, aviso_desativado) "
                       "values ('60000001', 20, 'D''ÁVILA', 'CE', 7, 'F')"));
    TCEPS CEPs;
    ASSERT_TRUE(CEPs.FindByKey(QStringLiteral("60000001")));
    EXPECT_EQ(CEPs.GetTipo(), QStringLiteral("RUA"));
    EXPECT_EQ(CEPs.GetLogradouro(), QStringLiteral("D'ÁVILA"));
    EXPECT_EQ(CEPs.GetLogradouroCompleto(), QStringLiteral("RUA D'ÁVILA"));
    EXPECT_EQ(CEPs.GetBairro(), QStringLiteral("AÇÚCAR D'ÁVILA"));
    EXPECT_EQ(CEPs.GetCidade(), QStringLiteral("FORTALEZA"));
    EXPECT_EQ(CEPs.GetCodMunicipio(), QStringLiteral("2304400"));
    EXPECT_EQ(CEPs.GetUF(), QStringLiteral("CE"));
    EXPECT_EQ(servidor.Conexoes(), 0);
}

// Only a key of exactly 8 characters may be asked; with 8 characters but
// not 8 digits the look-up refuses it before any request.
TEST_F(TCEPSTest, KeysOtherThanEightDigitsNeverReachTheService) {
    TServidorCepTeste servidor(Resposta("Avenida Brasil"));
    Usar(servidor);
    TCEPS CEPs;
    for (const char* chave : {"6081134", "60811-341", "6081'341", "", "608113411"}) {
        SCOPED_TRACE(chave);
        EXPECT_FALSE(CEPs.FindByKey(QString::fromLatin1(chave)));
        EXPECT_TRUE(CEPs.IsEmpty());
    }
    EXPECT_FALSE(CEPs.FindByKey(Null()));
    EXPECT_EQ(servidor.Conexoes(), 0);
}

TEST_F(TCEPSTest, StationSettingOffNeverAsksTheService) {
    TServidorCepTeste servidor(Resposta("Avenida Brasil"));
    Usar(servidor);
    Estacao("[miscelaneas]\r\nconsultar_cep_auto=0\r\n");
    TCEPS CEPs;
    EXPECT_FALSE(CEPs.FindByKey(QStringLiteral("60811341")));
    EXPECT_EQ(servidor.Conexoes(), 0);
    EXPECT_EQ(Cep(QStringLiteral("60811341")), QStringLiteral("<none>"));
}

TEST_F(TCEPSTest, WebAnswerIsStoredAndFoundOnTheSecondOpening) {
    struct {
        const char* Logradouro;
        const char* Gravado;
    } const casos[] = {
        {"Avenida Brasil", "AV. BRASIL"},
        {"Rua Avenida Nova", "R. AV. NOVA"},
        {"Travessa D'Ávila", "TRAVESSA D'ÁVILA"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Logradouro);
        const QString chave = QStringLiteral("6081134%1").arg(n++);
        TServidorCepTeste servidor(Resposta(c.Logradouro));
        Usar(servidor);
        TCEPS CEPs;
        ASSERT_TRUE(CEPs.FindByKey(chave));
        EXPECT_EQ(servidor.Conexoes(), 1);
        EXPECT_EQ(CEPs.GetLogradouro(), QString::fromUtf8(c.Gravado));
        EXPECT_EQ(CEPs.GetLogradouroCompleto(), QString::fromUtf8(c.Gravado));  // the answer names no street type
        EXPECT_EQ(CEPs.GetBairro(), QStringLiteral("ÁGUA FRIA"));
        EXPECT_EQ(CEPs.GetCidade(), QStringLiteral("FORTALEZA"));
        EXPECT_EQ(CEPs.GetCodMunicipio(), QStringLiteral("2304400"));
        EXPECT_EQ(CEPs.GetUF(), QStringLiteral("CE"));
        const auto resposta =
            Consultar(QStringLiteral("select acep, tipo, alogradouro, acomplement, nome_bairro, nome_cidade, auf, "
                                     "cod_municipio, aviso_desativado from ceps_ce where acep = :a"),
                      {{QStringLiteral("a"), chave}});
        ASSERT_EQ(resposta.size(), 1);
        QStringList campos;
        for (const QVariant& v : resposta[0]) campos << v.toString().trimmed();
        EXPECT_EQ(campos.join(u'|'), chave + QStringLiteral("||") + QString::fromUtf8(c.Gravado) +
                                         QStringLiteral("|ATÉ 999|ÁGUA FRIA|FORTALEZA|CE|2304400|F"));
    }
    // One district for the three codes, and the registered city kept.
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from bairro where bairro_descricao = 'ÁGUA FRIA'"))[0][0],
              QVariant(qint64(1)));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from cidade"))[0][0], QVariant(qint64(1)));
}

// A city the registry lacks is created from the answer, so the look-up still
// shows it; the state's IBGE code comes from the municipality code.
TEST_F(TCEPSTest, WebAnswerOfAnUnregisteredCityRegistersTheCity) {
    TServidorCepTeste servidor(QByteArray(R"({"cep": "62010-000", "logradouro": "Rua Coronel Ernesto",
 "complemento": "", "bairro": "", "localidade": "Sobral", "uf": "CE", "ibge": "2312908"})"));
    Usar(servidor);
    TCEPS CEPs;
    ASSERT_TRUE(CEPs.FindByKey(QStringLiteral("62010000")));
    EXPECT_EQ(CEPs.GetLogradouro(), QStringLiteral("R. CORONEL ERNESTO"));
    EXPECT_EQ(CEPs.GetBairro(), QString());
    EXPECT_EQ(CEPs.GetCidade(), QStringLiteral("SOBRAL"));
    EXPECT_EQ(CEPs.GetCodMunicipio(), QStringLiteral("2312908"));
    const auto cidade = Consultar(QStringLiteral("select uf_cod_ibge from cidade where cidade_cod_ibge = '2312908'"));
    ASSERT_EQ(cidade.size(), 1);
    EXPECT_EQ(cidade[0][0].toInt(), 23);
}

TEST_F(TCEPSTest, CodeTheServiceDoesNotKnowGivesFalseAndStoresNothing) {
    struct {
        const char* Nome;
        QByteArray Corpo, Status;
    } const casos[] = {
        {"Erro", R"({"erro": true})", "200 OK"},
        {"NotFound", Resposta("Avenida Brasil"), "404 Not Found"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TServidorCepTeste servidor(c.Corpo, c.Status);
        Usar(servidor);
        TCEPS CEPs;
        EXPECT_FALSE(CEPs.FindByKey(QStringLiteral("99999999")));
        EXPECT_EQ(servidor.Conexoes(), 1);
    }
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from ceps_ce"))[0][0], QVariant(qint64(0)));
}

// A state name where the two-letter code belongs does not fit its column:
// nothing of the answer stays, and the error reaches the caller.
TEST_F(TCEPSTest, AnswerThatCannotBeStoredRollsBackAndRaises) {
    TServidorCepTeste servidor(QByteArray(R"({"cep": "60811-341", "logradouro": "Rua A", "complemento": "",
 "bairro": "Centro", "localidade": "Fortaleza", "uf": "Ceará", "ibge": "2304400"})"));
    Usar(servidor);
    TCEPS CEPs;
    EXPECT_ANY_THROW(CEPs.FindByKey(QStringLiteral("60811341")));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from ceps_ce"))[0][0], QVariant(qint64(0)));
    EXPECT_EQ(Cep(QStringLiteral("60811341")), QStringLiteral("<none>"));
}

TEST_F(TCEPSTest, RefusedConnectionReachesTheCaller) {
    TServicoCEPWeb servico;
    servico.Endereco = QStringLiteral("http://127.0.0.1:1");
    SetServicoCEPWeb(servico);
    TCEPS CEPs;
    EXPECT_THROW(CEPs.FindByKey(QStringLiteral("60811341")), EInOutError);
}

TEST_F(TCEPSTest, CadastrarCepValidatesInOrder) {
    const QVariant tipo = 20;
    struct {
        const char* Nome;
        QVariant Tipo;
        const char *Logradouro, *CEP, *Bairro, *UF, *Erro;
    } const casos[] = {
        {"AllBlank", Null(), "", "", "", "", "Erro: O Cep informado é inválido."},
        {"BlanksAreTrimmed", tipo, "A", "  ", "B", "CE", "Erro: O Cep informado é inválido."},
        {"Bairro", Null(), "", "60000001", " ", "", "Erro: O Bairro informado é inválido."},
        {"UF", Null(), "", "60000001", "CENTRO", "", "Erro: A UF informada é inválida."},
        {"Logradouro", Null(), " ", "60000001", "CENTRO", "CE", "Erro: o Logradouro informado é inválido."},
        {"Tipo", Null(), "RUA A", "60000001", "CENTRO", "CE", "Erro: o Tipo de logradouro informado é inválido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] {
                TCEPS::CadastrarCep(c.Tipo, QString::fromUtf8(c.Logradouro), QString::fromUtf8(c.CEP),
                                    QString::fromUtf8(c.Bairro), QString::fromUtf8(c.UF), {});
            },
            QString::fromUtf8(c.Erro)));
    }
    EXPECT_EQ(Cep(QStringLiteral("60000001")), QStringLiteral("<none>"));
}

TEST_F(TCEPSTest, CadastrarCepStoresTheDistrictIdOrZero) {
    TCEPS::CadastrarCep(20, QStringLiteral("D'ÁVILA"), QStringLiteral("60000001"), QStringLiteral("AÇÚCAR D'ÁVILA"),
                        QStringLiteral("CE"), {});
    TCEPS::CadastrarCep(20, QStringLiteral("NOVA"), QStringLiteral("60000002"), QStringLiteral("DESCONHECIDO"),
                        QStringLiteral("CE"), {});
    EXPECT_EQ(Cep(QStringLiteral("60000001")), QStringLiteral("60000001|20|D'ÁVILA|CE|7|F"));
    EXPECT_EQ(Cep(QStringLiteral("60000002")), QStringLiteral("60000002|20|NOVA|CE|0|F"));
    TCEPS CEPs;
    ASSERT_TRUE(CEPs.FindByKey(QStringLiteral("60000001")));
    EXPECT_EQ(CEPs.GetLogradouroCompleto(), QStringLiteral("RUA D'ÁVILA"));
}

TEST_F(TCEPSTest, CepDesativadoReadsTheFlag) {
    Executar(QStringLiteral("insert into ceps (acep, alogradouro, aviso_desativado) values ('60000001', 'A', 'T')"));
    Executar(QStringLiteral("insert into ceps (acep, alogradouro, aviso_desativado) values ('60000002', 'B', 'F')"));
    EXPECT_TRUE(TCEPS::CepDesativado(QStringLiteral("60000001")));
    EXPECT_FALSE(TCEPS::CepDesativado(QStringLiteral("60000002")));
    EXPECT_FALSE(TCEPS::CepDesativado(QStringLiteral("60000003")));
    EXPECT_FALSE(TCEPS::CepDesativado(QStringLiteral("6000'001")));
    TCEPS CEPs;
    EXPECT_TRUE(CEPs.CheckExist(QStringLiteral("60000001")));
    EXPECT_FALSE(CEPs.CheckExist(QStringLiteral("1' or '1'='1")));
}

TEST_F(TCEPSTest, NewCodeStartsWithStreetType20) {
    TCEPS CEPs;
    CEPs.Append();
    EXPECT_EQ(CEPs.FieldByName(QStringLiteral("tipo_id")).AsInteger(), 20);
    CEPs.Cancel();
}

}  // namespace tst_dmCEPs_impl
