#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <QdTelas.h>
#include <dmMainFormController.h>
#include <Servicos.h>
#include <fmDlgGetMesAno.h>
#include <fmDlgStatus.h>
#include <uGerenciadorNFe.h>

#include <QApplication>
#include <QDataStream>
#include <QDateEdit>
#include <QFile>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tst_dmMainFormControllerOperacoes_impl {

using QdTeste::TCaixa;
using QdTeste::TCaixasRoteirizadas;
using QdTeste::TModalRoteirizado;

// A SEFAZ that answers as told and counts the questions.
class TGerenciadorFalso : public IGerenciadorNFe {
public:
    bool VerificarServidor(const QString&) override { return true; }
    void VerificarContingencia() override {}
    bool VerificarStatusServico(QString& Texto) override {
        ++Consultas;
        Texto = Relatorio;
        return Operando;
    }
    bool VerificarStatusSefaz(std::unique_ptr<TKitXmlDocument>&) override { return Operando; }
    bool Operando = false;
    QString Relatorio = QStringLiteral("Serviço paralisado");
    int Consultas = 0;
};

// The names of a Microsoft cabinet's files, read from its CFFILE entries.
QStringList NomesNoGabinete(const QString& Arquivo) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no file>")};
    const QByteArray dados = f.readAll();
    if (!dados.startsWith("MSCF")) return {QStringLiteral("<not a cabinet>")};
    QDataStream in(dados);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 inicioArquivos = 0;
    quint16 quantos = 0;
    in.device()->seek(16);
    in >> inicioArquivos;
    in.device()->seek(28);
    in >> quantos;
    QStringList nomes;
    qsizetype pos = inicioArquivos;
    for (int i = 0; i < quantos; ++i) {
        pos += 16;  // size, folder offset, folder, date, time, attributes
        const qsizetype fim = dados.indexOf('\0', pos);
        nomes << QString::fromUtf8(dados.mid(pos, fim - pos));
        pos = fim + 1;
    }
    return nomes;
}

// The report files "chosen" in the open dialog.
class TArquivosEscolhidos : public IFileDialogs {
public:
    TArquivosEscolhidos() : FAnterior(TServicos::SetArquivos(this)) {}
    ~TArquivosEscolhidos() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QStringList AbrirArquivos(const QString&, const QString&, const QString& Filtro) override {
        Filtros << Filtro;
        return Escolhidos;
    }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QStringList Escolhidos, Filtros;

private:
    IFileDialogs* FAnterior;
};

class TOperacoesHubTest : public TBancoProdutos {
protected:
    TOperacoesHubTest() {
        NovoUsuario(5, QStringLiteral("ANA"));  // contingency changes are audited
        Logar(5);
        // The notes awaiting authorisation these tests count are their own, not the demo's.
        Executar(QStringLiteral("update notas set astatus = 'E' where astatus = 'A'"));
        Anterior = GerenciadorNFe();
        GerenciadorNFe() = Sefaz;
    }
    ~TOperacoesHubTest() override { GerenciadorNFe() = Anterior; }

    TAction& A(const char* Nome) { return *Hub.Acao(QString::fromLatin1(Nome)); }
    QString Modo() {
        return Consultar(QStringLiteral("select modo_emissao_nfe from tabparam where acodempresa = '1'"))[0][0].toString();
    }
    void NovaNota(int Id, const char* Status, const char* Data) {
        Executar(QStringLiteral("insert into notas (id, astatus, dvenda) values (:i, :s, :d)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("d"), QDate::fromString(QString::fromLatin1(Data), Qt::ISODate)}});
    }

    std::shared_ptr<TGerenciadorFalso> Sefaz = std::make_shared<TGerenciadorFalso>();
    IGerenciadorNFePtr Anterior;
    TMainFormController Hub;
    TCaixasRoteirizadas Caixas;
};

TEST_F(TOperacoesHubTest, EnteringContingencyWhileInOneIsRefusedBeforeAskingSefaz) {
    Parametro(QStringLiteral("modo_emissao_nfe = 5"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Hub.actEntrarEmContingenciaExecute(A("actEntrarEmContingencia")); }),
              QString::fromUtf8("Já está no modo de contingência"));
    EXPECT_EQ(Sefaz->Consultas, 0);
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(TOperacoesHubTest, EnteringContingencyWarnsWhenSefazAnswersAndStoresTheChosenMode) {
    const struct {
        const char* Caso;
        bool Operando;
        int Resposta;
        bool Escolheu;
        int Tipo;
        const char* Modo;
    } Casos[] = {
        {"SEFAZ answering, SVC-AN", true, IDYES, true, 1, "5"},
        {"SEFAZ down, FS-DA", false, IDYES, true, 0, "4"},
        {"SEFAZ down, SVC-RS", false, IDYES, true, 2, "6"},
        {"the question answered No", false, IDNO, true, 0, "0"},
        {"the type dialog cancelled", false, IDYES, false, 0, "0"},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QStringLiteral("modo_emissao_nfe = 0"));
        Caixas.Limpar();
        Sefaz->Operando = c.Operando;
        Caixas.Responder(c.Resposta);
        QString justificativa;
        int dialogos = 0;
        Hub.EscolherTipoContingencia = [&](int& Tipo, QString& Justificativa) {
            ++dialogos;
            Tipo = c.Tipo;
            Justificativa = QStringLiteral("Falha de comunicação com a SEFAZ");
            return c.Escolheu;
        };

        Hub.actEntrarEmContingenciaExecute(A("actEntrarEmContingencia"));

        ASSERT_EQ(Caixas.Caixas().size(), c.Operando ? 2 : 1);
        if (c.Operando) {
            EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Aviso"));
        }
        EXPECT_EQ(Caixas.Ultima(), (TCaixa{QString::fromUtf8("Confirma a entrada no modo de contingência?"),
                                           QString::fromUtf8("Contingência"), MB_YESNO | MB_ICONQUESTION}));
        EXPECT_EQ(dialogos, c.Resposta == IDYES ? 1 : 0);
        EXPECT_EQ(Modo(), QString::fromLatin1(c.Modo));
    }
}

TEST_F(TOperacoesHubTest, LeavingContingencyCountsTheNotesStillAwaitingAuthorisationSince2010) {
    Parametro(QStringLiteral("modo_emissao_nfe = 4"));
    NovaNota(1, "A", "2024-03-01");
    NovaNota(2, "A", "2010-01-01");
    NovaNota(3, "A", "2015-06-30");
    NovaNota(4, "A", "2009-12-31");  // before the start date
    NovaNota(5, "E", "2024-03-01");  // authorised
    Caixas.Responder(IDYES);

    Hub.actSairDaContingenciaExecute(A("actSairDaContingencia"));

    EXPECT_EQ(Modo(), QStringLiteral("0"));
    const TCaixa aviso = Caixas.Ultima();
    EXPECT_EQ(aviso.Titulo, QStringLiteral("Aviso importante"));
    EXPECT_EQ(aviso.Flags, MB_OK | MB_ICONWARNING);
    EXPECT_TRUE(aviso.Texto.startsWith(
        QString::fromUtf8("Operação efetuada com sucesso, mas existem 3 notas não enviadas para a SEFAZ.\r\n")))
        << aviso.Texto.toStdString();
}

TEST_F(TOperacoesHubTest, LeavingContingencyWithNothingPendingJustSaysSo) {
    Parametro(QStringLiteral("modo_emissao_nfe = 6"));
    Caixas.Responder(IDYES);
    Hub.actSairDaContingenciaExecute(A("actSairDaContingencia"));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação efetuada com sucesso"));
    EXPECT_EQ(Modo(), QStringLiteral("0"));

    Caixas.Limpar();
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Hub.actSairDaContingenciaExecute(A("actSairDaContingencia")); }),
              QString::fromUtf8("Não está no modo de contingência"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(TOperacoesHubTest, TheServiceStatusIsShownWhateverTheCheckReturned) {
    for (bool operando : {true, false}) {
        Caixas.Limpar();
        Sefaz->Operando = operando;
        Sefaz->Relatorio = operando ? QStringLiteral("Serviço em operação") : QStringLiteral("Sem resposta");
        Hub.actAbrirConStatusWebServiceExecute(A("actAbrirConStatusWebService"));
        EXPECT_EQ(Caixas.Ultima(), (TCaixa{Sefaz->Relatorio, QStringLiteral("Status do WebService da Sefaz"),
                                           MB_OK | MB_ICONINFORMATION}));
    }
}

TEST_F(TOperacoesHubTest, CancellingTheStockCountCommitsOrLeavesItAsItWas) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("lbalanco"), QStringLiteral("T")}});
    Caixas.Responder(IDYES);
    Hub.actCancelarBalancoExecute(A("actCancelarBalanco"));
    EXPECT_EQ(Consultar(QStringLiteral("select lbalanco from produtos where acodproduto = '0001'"))[0][0].toString(),
              QStringLiteral("F"));
    for (QWidget* w : QApplication::allWidgets()) EXPECT_EQ(qobject_cast<TfrmDlgStatus*>(w), nullptr);

    // Nothing in a count: the error reaches the caller, the box closed.
    Caixas.Responder(IDYES);
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Hub.actCancelarBalancoExecute(A("actCancelarBalanco")); }),
              QString::fromUtf8("Operação não pode ser realizada: Não há produtos em balanço"));
    for (QWidget* w : QApplication::allWidgets()) EXPECT_EQ(qobject_cast<TfrmDlgStatus*>(w), nullptr);
}

TEST_F(TOperacoesHubTest, SynchronisingTheStockTablesSumsTheSectorsIntoTheProduct) {
    NovoProduto(QStringLiteral("0001"), {}, {1, 2});
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = setor_id + 2 where acodproduto = '0001'"));
    Hub.actSincronizarTabelasEstoqueExecute(A("actSincronizarTabelasEstoque"));
    EXPECT_EQ(Consultar(QStringLiteral("select cast(nestoqatual as integer) from produtos where acodproduto = '0001'"))[0][0]
                  .toInt(),
              7);
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QString::fromUtf8("Sincronização das tabelas executada com sucesso"),
                                       QString::fromUtf8("Manutenção do banco de dados"), MB_OK | MB_ICONINFORMATION}));
}

TEST_F(TOperacoesHubTest, AnsweringNoToTheStockCountQuestionsChangesNothing) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("lbalanco"), QStringLiteral("T")}});
    Caixas.Responder(IDNO).Responder(IDNO);
    Hub.actCancelarBalancoExecute(A("actCancelarBalanco"));
    Hub.actEncerrarBalancoExecute(A("actEncerrarBalanco"));
    EXPECT_EQ(Consultar(QStringLiteral("select lbalanco from produtos where acodproduto = '0001'"))[0][0].toString(),
              QStringLiteral("T"));
    EXPECT_EQ(Caixas.Caixas()[1].Titulo, QString::fromUtf8("Encerrar Balanço"));
}

// Asking to confirm a closing that cannot happen misled the user.
TEST_F(TOperacoesHubTest, ClosingAStockCountWithNothingInItSaysSoBeforeAsking) {
    // A service in a count is no stock to close.
    NovoProduto(QStringLiteral("0001"),
                {{QStringLiteral("lbalanco"), QStringLiteral("T")}, {QStringLiteral("tipoproduto"), QStringLiteral("2")}});
    EXPECT_EQ(Erro<EOperacaoInvalida>([&] { Hub.actEncerrarBalancoExecute(A("actEncerrarBalanco")); }),
              QString::fromUtf8("Operação não pode ser realizada: Não há produtos em balanço"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

struct TGeracao {
    int Mes, Ano;
    TDateTime DataInicial;
};

TEST_F(TOperacoesHubTest, FixedTitlesAreGeneratedForTheChosenMonthAndOnlyReceivablesSaySo) {
    const struct {
        const char* Caso;
        bool Receber;
        int Resultado;
        int Gerados;  // titles the generation made
        int Geracoes;
        const char* Caixa;  // the message at the end, if any
    } Casos[] = {
        {"receivables", true, mrOk, 2, 1, "Os Recebimentos Fixos foram gerados com sucesso"},
        {"payables: no message", false, mrOk, 2, 1, nullptr},
        {"receivables, dialog cancelled", true, mrCancel, 2, 0, nullptr},
        {"receivables, nothing to generate", true, mrOk, 0, 1,
         "Não há recebimentos fixos a gerar em 03/2026: os do mês já foram gerados, vencem antes da data inicial ou "
         "não há nenhum ativo."},
        {"payables, nothing to generate", false, mrOk, 0, 1,
         "Não há pagamentos fixos a gerar em 03/2026: os do mês já foram gerados, vencem antes da data inicial ou "
         "não há nenhum ativo."},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        Caixas.Limpar();
        QList<TGeracao> geracoes;
        const auto gerar = [&](int Mes, int Ano, TDateTime Data) {
            const QWidgetList janelas = QApplication::allWidgets();
            EXPECT_TRUE(std::any_of(janelas.cbegin(), janelas.cend(),
                                    [](QWidget* w) { return qobject_cast<TfrmDlgStatus*>(w) && w->isVisible(); }))
                << "the status box is up while titles are generated";
            geracoes.append({Mes, Ano, Data});
            return c.Gerados;
        };
        (c.Receber ? Hub.GerarRecebimentosFixos : Hub.GerarPagamentosFixos) = gerar;
        TModalRoteirizado modal;
        modal.Esperar([&](TForm& Form) {
            auto& dialogo = dynamic_cast<TfrmDlgGetMesAno&>(Form);
            dialogo.edtMes->setValue(3);
            dialogo.edtAno->setValue(2026);
            dialogo.edtDataInicial->setDate(QDate(2026, 3, 10));
            return c.Resultado;
        });

        if (c.Receber)
            Hub.actGerarRecebimentosFixosExecute(A("actGerarRecebimentosFixos"));
        else
            Hub.actGerarPagamentosFixosExecute(A("actGerarPagamentosFixos"));

        ASSERT_EQ(geracoes.size(), c.Geracoes);
        if (c.Geracoes) {
            EXPECT_EQ(geracoes[0].Mes, 3);
            EXPECT_EQ(geracoes[0].Ano, 2026);
            EXPECT_EQ(geracoes[0].DataInicial, EncodeDate(2026, 3, 10));
        }
        ASSERT_EQ(Caixas.Caixas().size(), c.Caixa ? 1 : 0);
        if (c.Caixa) {
            EXPECT_EQ(Caixas.Ultima(), (TCaixa{QString::fromUtf8(c.Caixa), QString::fromUtf8("Informação"),
                                               MB_OK | MB_ICONINFORMATION}));
        }
    }
}

TEST_F(TOperacoesHubTest, AFailedGenerationReachesTheCallerWithTheStatusBoxClosed) {
    Hub.GerarRecebimentosFixos = [](int, int, TDateTime) -> int { throw EDatabaseError(QStringLiteral("deadlock")); };
    TModalRoteirizado modal;
    modal.Esperar([](TForm&) { return int(mrOk); });
    EXPECT_EQ(Erro<EDatabaseError>([&] { Hub.actGerarRecebimentosFixosExecute(A("actGerarRecebimentosFixos")); }),
              QStringLiteral("deadlock"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    for (QWidget* w : QApplication::allWidgets()) EXPECT_EQ(qobject_cast<TfrmDlgStatus*>(w), nullptr);
}

TEST_F(TOperacoesHubTest, TheReportPackageHoldsTheChosenFilesUnderTheirBareNames) {
    TArquivosEscolhidos dialogo;
    Hub.PastaPacoteRelatorios = Pasta.Caminho();
    const QString pacote = Pasta.Arquivo(QStringLiteral("reports.cab"));

    Hub.actPrepararEnvioExecute(A("actPrepararEnvio"));
    EXPECT_FALSE(QFile::exists(pacote)) << "nothing chosen, nothing written";

    QDir(Pasta.Caminho()).mkpath(QStringLiteral("sub"));
    for (const char* nome : {"vendas.qrp", "sub/caixa.qrp", "estoque.qrp"}) {
        const QString caminho = Pasta.Arquivo(QString::fromLatin1(nome));
        QdTeste::GravarArquivo(caminho, QByteArray("relatorio ") + nome);
        dialogo.Escolhidos << caminho;
    }
    Hub.actPrepararEnvioExecute(A("actPrepararEnvio"));
    EXPECT_EQ(NomesNoGabinete(pacote),
              (QStringList{QStringLiteral("vendas.qrp"), QStringLiteral("caixa.qrp"), QStringLiteral("estoque.qrp")}));
    EXPECT_EQ(dialogo.Filtros.last(), QString::fromUtf8("Relatórios (*.qrp)"));
}

TEST_F(TOperacoesHubTest, ViewingAReportFileThatIsGoneDoesNothing) {
    TModalRoteirizado modal;  // a preview would be an unexpected modal form
    TArquivosEscolhidos dialogo;
    dialogo.Escolhidos = {Pasta.Arquivo(QStringLiteral("apagado.qrp"))};
    Hub.actVisualizarRelRecebidoExecute(A("actVisualizarRelRecebido"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(modal.Executados(), 0);
}

TEST_F(TOperacoesHubTest, TheOperationsRunFromTheirActions) {
    // Sending was never built: the question is all, whatever the answer.
    Caixas.Responder(IDYES);
    TPermissoes permissoes;
    permissoes.Add(std::make_shared<TPermissao>(QStringLiteral("WEB_ENVI_ARQ"), TPermissao::BitAcessar(), QString()));
    TContextoAcesso ctx;
    ctx.Permissoes = &permissoes;
    Hub.AplicarPermissoes(ctx);
    EXPECT_TRUE(A("actEnviarArquivoMovimentacao").Execute());
    EXPECT_EQ(Caixas.Caixas(),
              (QList<TCaixa>{{QString::fromUtf8("Deseja enviar o arquivo para a Internet? (Você precisa estar "
                                                "conectado)"),
                              QStringLiteral("Envio de arquivo"), MB_YESNO | MB_ICONQUESTION}}));
}

}  // namespace tst_dmMainFormControllerOperacoes_impl
