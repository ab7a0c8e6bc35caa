#include "BancoNegocio.h"

#include <dmAgentesCobranca.h>

#include <IB.h>
#include <MessageHook.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

#include <QDir>
#include <QScopeGuard>
#include <QSet>
#include <QThread>

#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace tst_dmAgentesCobranca_impl {

struct TCaixa {
    QString Texto, Titulo;
    int Flags = 0;
};

// The program's folder is a temporary one, so the station's bank-logo
// folder is ours.
class TAgentesCobrancaTest : public TBancoNegocio {
protected:
    TAgentesCobrancaTest() {
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("qd_config.ini")),
                               QByteArray("[Data Location]\r\nquindora=banco.fdb\r\n"));
        DefinirPastaDoPrograma(Pasta.Caminho());
        CarregarConfiguracaoLocal();
        // The check runs at start-up, below the screens: it never shows a box itself.
        FAnterior = SetMessageBoxHook([](const QString& Texto, const QString&, int) {
            ADD_FAILURE() << "a box was shown: " << Texto.toStdString();
            return IDOK;
        });
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco) values (3, 'BB', '1')"));
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco) values (4, 'SEM BANCO', null)"));
    }
    ~TAgentesCobrancaTest() override {
        SetMessageBoxHook(FAnterior);
        LiberarLocalConfig();
        DefinirPastaDoPrograma(QString());
        ArquivoConfig = ::CaminhoBanco = ServidorBanco = QString();
    }

    QdTeste::TPastaTemporaria Pasta;
    QList<TCaixa> Caixas;
    // What the start-up passes: the warnings shown to the user.
    const TPergunta Tela = [this](const QString& Texto, const QString& Titulo, int Flags) {
        Caixas.append({Texto, Titulo, Flags});
        return IDOK;
    };
    TMessageBoxHook FAnterior;
};

TEST_F(TAgentesCobrancaTest, WarnsOfAMissingLogoFolderOrLogo) {
    const QString Logos = Pasta.Arquivo(QStringLiteral("logos_bancos"));
    struct {
        const char* Nome;
        const char* Boletos;
        int Agente;
        const char* Arquivo;  // created in the logo folder; nullptr: no folder
        const char* Aviso;    // how the warning starts; nullptr: none
    } const casos[] = {
        {"no logo folder", "T", 3, nullptr, "A pasta dos logotipos dos bancos não foi encontrada"},
        {"folder without the bank's logo", "T", 3, "237.png", "O logotipo do banco 001 não foi encontrado"},
        {"png logo", "T", 3, "001.png", nullptr},
        {"bmp logo", "T", 3, "001.bmp", nullptr},
        {"no boletos", "F", 3, nullptr, nullptr},
        {"no agent", "T", 0, nullptr, nullptr},
        {"agent without a bank", "T", 4, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QDir(Logos).removeRecursively();
        if (c.Arquivo) {
            QDir().mkpath(Logos);
            QdTeste::GravarArquivo(Logos + u'/' + QString::fromLatin1(c.Arquivo), QByteArray("logo"));
        }
        Executar(QStringLiteral("update tabparam set tem_emissao_boleto = :b, agente_cobranca_emissao_boleto = :a "
                                "where acodempresa = '1'"),
                 {{QStringLiteral("b"), QString::fromLatin1(c.Boletos)}, {QStringLiteral("a"), c.Agente}});
        Caixas.clear();
        TAgentesCobranca::VerificarConfiguracoesBoleto(Tela);
        if (!c.Aviso) {
            EXPECT_TRUE(Caixas.isEmpty()) << Caixas.value(0).Texto.toStdString();
            continue;
        }
        ASSERT_EQ(Caixas.size(), 1);
        EXPECT_TRUE(Caixas[0].Texto.startsWith(QString::fromUtf8(c.Aviso))) << Caixas[0].Texto.toStdString();
        EXPECT_TRUE(Caixas[0].Texto.contains(QDir::toNativeSeparators(Logos))) << Caixas[0].Texto.toStdString();
        EXPECT_EQ(Caixas[0].Titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(Caixas[0].Flags, MB_OK | MB_ICONWARNING);
    }
}

// A broken database never stops the start-up: the check logs and returns.
TEST_F(TAgentesCobrancaTest, AnErrorIsSwallowed) {
    Executar(QStringLiteral("update tabparam set tem_emissao_boleto = 'T', agente_cobranca_emissao_boleto = 3"));
    Banco().ClearStatementCache();  // its inserts would keep the table in use
    Executar(QStringLiteral("drop table agentes_cobranca"));
    EXPECT_NO_THROW(TAgentesCobranca::VerificarConfiguracoesBoleto(Tela));
    EXPECT_TRUE(Caixas.isEmpty());
}

class TNossoNumeroTest : public TBancoNegocio {
protected:
    TNossoNumeroTest() {
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"));
        Executar(QStringLiteral("insert into instrucoes_cobranca (acodbanco, codigo, descricao) values "
                                "('001', '06', 'PROTESTAR')"));
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, nosso_numero, cod_instr_cob1, "
                                "cod_instr_cob2, emite_boleto) values (3, 'BB', '001', 41, '06', '99', 'T')"));
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, nosso_numero) values "
                                "(4, 'SEM CONTADOR', '001', null)"));
    }
    int Contador(int Agente) {
        const QVariant v = Consultar(QStringLiteral("select nosso_numero from agentes_cobranca where id = :i"),
                                     {{QStringLiteral("i"), Agente}})[0][0];
        return v.isNull() ? -1 : v.toInt();
    }
};

// The number is the bank's key of a boleto: taken in a transaction of its
// own, it stays taken when the caller's title is rolled back.
TEST_F(TNossoNumeroTest, AReservationIsCommittedWhateverTheCallerDoes) {
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    TAgentesCobranca agente(nullptr, sessao->Contexto());
    ASSERT_TRUE(agente.FindByKey(3));
    int ultimo = 0;
    agente.ReservarNossoNumero(0, ultimo);
    EXPECT_EQ(ultimo, 41) << "0 only reads the counter";
    agente.ReservarNossoNumero(1, ultimo);
    EXPECT_EQ(ultimo, 42);
    sessao->Rollback();
    EXPECT_EQ(Contador(3), 42);

    // An empty counter counts from 0 rather than handing 0 out to everyone.
    EXPECT_EQ(TAgentesCobranca::ReservarNossoNumero(Connection->GetDatabase(), 4, 0, 0), 0);
    EXPECT_EQ(Contador(4), -1);
    EXPECT_EQ(TAgentesCobranca::ReservarNossoNumero(Connection->GetDatabase(), 4, 1, 0), 1);
    EXPECT_EQ(TAgentesCobranca::ReservarNossoNumero(Connection->GetDatabase(), 4, 1, 0), 2);
    EXPECT_THROW(TAgentesCobranca::ReservarNossoNumero(Connection->GetDatabase(), 99, 1, 0),
                 uAppCore::ERecNotFoundError);
}

// Another station holding the counter is waited for within the bound; past
// it, its conflict is raised and nothing is handed out.
TEST_F(TNossoNumeroTest, ALockedCounterIsWaitedForWithinTheBound) {
    auto outra = TConnection::CriarConexao(Parametros().database, Parametros().user, Parametros().password);
    IConnectionSessionPtr trava = outra->NovaSessao();
    trava->StartTransaction();
    IConsultaPtr q = trava->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("update agentes_cobranca set nosso_numero = nosso_numero + 5 where id = 3"));
    q->Execute();
    try {
        TAgentesCobranca::ReservarNossoNumero(Connection->GetDatabase(), 3, 1, 200);
        ADD_FAILURE() << "a number was taken under another station's lock";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.IsLockConflict()) << e.Message().toStdString();
    }
    int ultimo = 0;
    std::thread reservando([&] {
        auto estacao = TConnection::CriarConexao(Parametros().database, Parametros().user, Parametros().password);
        ultimo = TAgentesCobranca::ReservarNossoNumero(estacao->GetDatabase(), 3, 1, 10000);
    });
    QThread::msleep(300);
    trava->Commit();
    reservando.join();
    EXPECT_EQ(ultimo, 47);
    EXPECT_EQ(Contador(3), 47);
}

TEST_F(TNossoNumeroTest, TwoStationsReservingAtOnceNeverShareANumber) {
    const fb::ConnectParams p = Parametros();
    std::mutex guarda;
    QList<int> numeros;
    QStringList erros;
    std::vector<std::thread> estacoes;
    for (int e = 0; e < 2; ++e)
        estacoes.emplace_back([&] {
            try {
                auto conexao = TConnection::CriarConexao(p.database, p.user, p.password);
                QList<int> meus;
                for (int i = 0; i < 100; ++i)
                    meus << TAgentesCobranca::ReservarNossoNumero(conexao->GetDatabase(), 3, 1, 10000);
                std::lock_guard l(guarda);
                numeros << meus;
            } catch (const std::exception& e) {
                std::lock_guard l(guarda);
                erros << QString::fromUtf8(e.what());
            }
        });
    for (auto& t : estacoes) t.join();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_EQ(numeros.size(), 200);
    const QSet<int> distintos(numeros.begin(), numeros.end());
    EXPECT_EQ(distintos.size(), 200);
    EXPECT_EQ(*std::min_element(numeros.begin(), numeros.end()), 42);
    EXPECT_EQ(*std::max_element(numeros.begin(), numeros.end()), 241);
    EXPECT_EQ(Contador(3), 241);
}

// The agent comes with its bank's name and its instructions' descriptions;
// a new one takes the company and the boleto defaults.
TEST_F(TNossoNumeroTest, AnAgentWithItsBankAndInstructions) {
    TAgentesCobranca agente;
    EXPECT_FALSE(agente.FindByKey(QVariant()));
    EXPECT_FALSE(agente.FindByKey(99));
    ASSERT_TRUE(agente.FindByKey(3));
    EXPECT_EQ(agente.GetNome(), QStringLiteral("BB"));
    EXPECT_EQ(agente.GetCodBanco(), QStringLiteral("001"));
    EXPECT_EQ(agente.FieldByName(QStringLiteral("nome_banco")).AsString(), QStringLiteral("BANCO DO BRASIL"));
    EXPECT_EQ(agente.FieldByName(QStringLiteral("descr_instr_cob1")).AsString(), QStringLiteral("PROTESTAR"));
    EXPECT_TRUE(agente.FieldByName(QStringLiteral("descr_instr_cob2")).IsNull()) << "no instruction 99 at the bank";
    EXPECT_TRUE(agente.GetEmiteBoleto());
    EXPECT_TRUE(agente.CheckExist(4));
    EXPECT_FALSE(agente.CheckExist(5));

    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    TAgentesCobranca novo(nullptr, sessao->Contexto());
    novo.Append();
    EXPECT_EQ(novo.FieldByName(QStringLiteral("acodempresa")).AsString().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(novo.GetTipoDiasProtesto(), 0);
    EXPECT_FALSE(novo.GetImprimirMsgProtestoAuto());
    EXPECT_TRUE(novo.GetEmiteBoleto());
    novo.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("ITAU"));
    novo.SetCodBanco(QStringLiteral("341"));
    novo.SetCodInstrCob1(QStringLiteral("01"));
    novo.Post();
    sessao->Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from agentes_cobranca where nome = 'ITAU' and cod_banco = "
                                       "'341' and cod_instr_cob1 = '01' and id not in (3, 4)"))[0][0]
                  .toInt(),
              1);
}

}  // namespace tst_dmAgentesCobranca_impl
