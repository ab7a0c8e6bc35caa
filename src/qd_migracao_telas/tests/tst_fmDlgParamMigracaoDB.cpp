// The migration dialog over the older shop's sample as the source and a copy
// of the demo database as the target: what it offers, refusals before the
// run (a source it cannot open, a login it refuses, a bad date), the whole
// run after the clearing, a cancel in the middle and the run that resumes;
// after each, the dialog is idle again and the control table tells what
// happened.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgParamMigracaoDB.h>
#include <uDatabaseMigration.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <System.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace tst_fmDlgParamMigracaoDB_impl {

class DlgParamMigracaoDBTest : public TBancoTelas {
protected:
    DlgParamMigracaoDBTest() {
        FOrigem = QFileInfo(CaminhoBanco()).dir().filePath(QStringLiteral("origem.fdb"));
        const QString amostra = qEnvironmentVariable("QD_AMOSTRA_MIGRACAO_DB");
        if (!QFile::copy(amostra, FOrigem))
            throw EInvalidOperation(QStringLiteral("QD_AMOSTRA_MIGRACAO_DB=\"%1\" not found").arg(amostra));
        QFile::setPermissions(FOrigem, QFile::ReadOwner | QFile::WriteOwner);
        fb::ConnectParams o = Parametros();
        o.database = FOrigem;
        FBancoOrigem = fb::Attachment::Open(o);
        NaOrigem(QStringLiteral("update tabparam set ver_major = 6, ver_minor = 109"));
    }
    void NaOrigem(const QString& Sql) {
        auto t = FBancoOrigem->Start();
        FBancoOrigem->Prepare(*t, Sql)->Execute(*t, {});
        t->Commit();
    }
    int Conta(fb::Attachment& Banco, const QString& Tabela) {
        auto t = Banco.Start();
        auto c = Banco.Prepare(*t, QStringLiteral("select count(*) from ") + Tabela)->Open(*t, {});
        fb::Row linha;
        c->Fetch(linha);
        c.reset();
        t->Commit();
        return linha[0].toInt();
    }
    ~DlgParamMigracaoDBTest() override { FBancoOrigem.reset(); }

    QStringList Controle() {
        auto t = FBancoOrigem->Start();
        QStringList nomes;
        auto existe = FBancoOrigem->Prepare(*t, QStringLiteral("select count(*) from rdb$relations where "
                                                                "rdb$relation_name = 'MIGRATION'"))
                          ->Open(*t, {});
        fb::Row linha;
        existe->Fetch(linha);
        existe.reset();
        if (linha[0].toInt() > 0) {
            auto c = FBancoOrigem->Prepare(*t, QStringLiteral("select nome_tabela from migration order by row_id"))
                         ->Open(*t, {});
            while (c->Fetch(linha)) nomes << linha[0].toString();
        }
        t->Commit();
        return nomes;
    }
    QStringList Grade(TfrmDlgParamMigracaoDB& F) {
        QStringList l;
        TClientDataSet& d = F.cdsInformacoes;
        for (d.First(); !d.Eof(); d.Next()) l << d.FieldByName(QStringLiteral("Message")).AsString();
        return l;
    }
    TFormPtr<TfrmDlgParamMigracaoDB> Abrir() {
        TFormPtr<TfrmDlgParamMigracaoDB> f(TForm::Create<TfrmDlgParamMigracaoDB>());
        f->show();
        f->edtSourceDatabaseName->setText(FOrigem);
        f->edtUsuario->setText(Parametros().user);
        f->edtSenha->setText(Parametros().password);
        return f;
    }
    static void Ocioso(TfrmDlgParamMigracaoDB& F) {
        EXPECT_EQ(F.Migrador, nullptr);
        EXPECT_TRUE(F.findChild<TztButton*>(QStringLiteral("btnOk"))->isEnabled());
        EXPECT_EQ(F.findChild<TztButton*>(QStringLiteral("btnCancela"))->Caption(), QStringLiteral("Fechar"));
    }

    QString FOrigem;
    std::unique_ptr<fb::Attachment> FBancoOrigem;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

TEST_F(DlgParamMigracaoDBTest, OfereceOQueAEstacaoGuardouEGuardaOQueFoiDigitado) {
    {
        TFormPtr<TfrmDlgParamMigracaoDB> f(TForm::Create<TfrmDlgParamMigracaoDB>());
        f->show();
        EXPECT_EQ(f->Caption(), QString::fromUtf8("Parâmetros de Migração do Banco de Dados"));
        EXPECT_TRUE(f->edtSourceDatabaseName->text().endsWith(QStringLiteral(":quindora70")));
        EXPECT_EQ(f->edtDataInicialPedidos->Text(), QStringLiteral("01/01/2020"));
        EXPECT_FALSE(f->chkImportarEstoque->isChecked());
        for (QCheckBox* c : {f->chkDocsFiscais, f->chkMigrarContasAReceber, f->chkMigrarContasAPagar})
            EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_EQ(f->edtSenha->echoMode(), QLineEdit::Password);
        f->edtSourceDatabaseName->setText(QStringLiteral("servidor:/dados/antigo.fdb"));
        FotografarWidget(*f, QStringLiteral("fmDlgParamMigracaoDB"));
    }
    TFormPtr<TfrmDlgParamMigracaoDB> f(TForm::Create<TfrmDlgParamMigracaoDB>());
    EXPECT_EQ(f->edtSourceDatabaseName->text(), QStringLiteral("servidor:/dados/antigo.fdb"));
}

// Refusals before the run: nothing recorded but the control table itself.
TEST_F(DlgParamMigracaoDBTest, RecusasAntesDaExecucaoNaoRegistramInicio) {
    auto f = Abrir();
    // Clearing asked, then not confirmed.
    Caixas.Responder(IDYES).Responder(IDNO);
    try {
        f->btnOkClick();
        ADD_FAILURE() << "ran";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Operação cancelada!"));
    }
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Limpar banco de dados"));
    EXPECT_EQ(Caixas.Caixas()[0].Texto, QString::fromUtf8("Atenção! Deseja apagar as informações contidas no banco "
                                                          "antes de iniciar a importação?"));
    EXPECT_EQ(Caixas.Caixas()[1].Texto, QString::fromUtf8("Atenção! Todos os dados serão deletados. Confirma?"));
    EXPECT_TRUE(Controle().isEmpty());
    Ocioso(*f);

    // A date that is none.
    f->edtDataInicialPedidos->SetText(QStringLiteral("31/02/2020"));
    EXPECT_THROW(f->btnOkClick(), Exception);
    EXPECT_TRUE(Controle().isEmpty());
    Ocioso(*f);

    // A source that cannot be opened, and one whose server refuses the
    // login: said in Portuguese, nothing read or written.
    f->edtDataInicialPedidos->SetText(QStringLiteral("01/01/2020"));
    QdTeste::TServidorFirebird servidor;
    const fb::ConnectParams remoto = servidor.NovoBanco(QStringLiteral("antigo.fdb"));
    const struct {
        QString Banco, Senha;
    } casos[] = {{QDir::temp().filePath(QStringLiteral("nao-existe-qd.fdb")), Parametros().password},
                 {remoto.database, QStringLiteral("senha-errada")}};
    const int clientes = Conta(Banco(), QStringLiteral("cliente"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Banco.toStdString());
        f->edtSourceDatabaseName->setText(c.Banco);
        f->edtUsuario->setText(remoto.user);
        f->edtSenha->setText(c.Senha);
        try {
            f->btnOkClick();
            ADD_FAILURE() << "ran";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(
                QString::fromUtf8("Não foi possível abrir o banco de dados de origem \"%1\". Verifique o endereço, o "
                                  "usuário e a senha.")
                    .arg(c.Banco)))
                << e.Message().toStdString();
        }
        Ocioso(*f);
    }
    EXPECT_EQ(Conta(Banco(), QStringLiteral("cliente")), clientes);
}

// The whole run from the window: the demo's records cleared (both questions
// answered Yes), the sample migrated with its stock, the success said; every
// step recorded, the summary in the grid. A second run asks nothing and
// finds everything done.
TEST_F(DlgParamMigracaoDBTest, MigraAAmostraNoBancoDemonstracaoLimpo) {
    auto f = Abrir();
    f->chkImportarEstoque->setChecked(true);
    Caixas.Responder(IDYES).Responder(IDYES).Responder(IDYES).Responder(IDYES);
    f->btnOkClick();
    Ocioso(*f);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Migração concluída com sucesso"));
    const QStringList controle = Controle();
    for (const char* passo :
         {"ZERAR_BANCO", "CADEMP", "TABPARAM", "ALIQUOTAS", "ECF", "ESTACOES", "FORMAS_PGTO", "USUARIOS", "CLASSES",
          "SUBCLASSES", "CATEGORIAS", "FORNECEDOR", "VENDEDORES", "PRAZOS", "PERFIS_PGTO", "REGIOES", "CLIENTE",
          "MECANICOS", "VEICULOS_TIPOS", "VEICULOS", "SITUACOES", "CONTAS", "UNIDADES_MEDIDA", "PRODUTOS",
          "PRODUTOS_FORNECEDORES", "ORCAMENTOS_MODELOS", "ORCAMENTOS_MODELOS_ITEMS", "PRODUTOS_ESTOQUE", "ECF_RZ",
          "OPERACOES", "TIPOS_NOTA", "TIPOS_NOTA_CFOPS", "NOTAS", "NOTAS_ITEMS", "NOTAS_PGTOS", "NOTAS_CHEQUES",
          "PEDIDOS", "ITEMSPEDIDO", "PEDIDOS_CHEQUES", "PEDIDOS_PGTOS", "PEDIDOS_UNIFICADOS", "PEDIDOS_HIST",
          "LIGAR_PEDIDOS_NOTAS", "LIGAR_CUPONS_NOTAS", "CONTAS_RECEBER", "CONTAS_PAGAR", "ULTIMOS_NUMEROS",
          "ULTIMOS_NUMEROS_NFE", "PERMISSOES"})
        EXPECT_TRUE(controle.contains(QLatin1String(passo))) << passo;
    const QStringList grade = Grade(*f);
    // The demo's own records went: what the target holds is the sample's.
    const struct {
        const char* Tabela;
        const char* Resumo;
    } tabelas[] = {{"cliente", "clientes importados."},  {"fornecedor", "fornecedores importados."},
                   {"produtos", "produtos importados."}, {"notas", "notas importadas."},
                   {"pedidos", "pedidos importados."},   {"contasreceber", "contas a receber importados."}};
    for (const auto& t : tabelas) {
        const int n = Conta(Banco(), QLatin1String(t.Tabela));
        EXPECT_GT(n, 0) << t.Tabela;
        EXPECT_TRUE(grade.contains(QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(t.Resumo))))
            << t.Tabela << " " << n;
    }
    // Each table's report: every row read was written.
    static const QRegularExpression relatorio(QStringLiteral("([A-Z_]+): (\\d+) registros lidos, (\\d+) gravados\\.$"));
    QStringList tabelasRelatadas;
    for (const QString& g : grade)
        if (const QRegularExpressionMatch m = relatorio.match(g); m.hasMatch()) {
            tabelasRelatadas << m.captured(1);
            EXPECT_EQ(m.captured(2), m.captured(3)) << g.toStdString();
        }
    for (const char* t : {"TABPARAM", "ECF_RZ", "NOTAS", "PRODUTOS"})
        EXPECT_TRUE(tabelasRelatadas.contains(QLatin1String(t))) << t;
    EXPECT_EQ(Conta(Banco(), QStringLiteral("cliente")), Conta(*FBancoOrigem, QStringLiteral("cliente")));
    EXPECT_EQ(Conta(Banco(), QStringLiteral("produtos")), Conta(*FBancoOrigem, QStringLiteral("produtos")));
    FotografarWidget(*f, QStringLiteral("fmDlgParamMigracaoDB_concluida"));

    // The stock questions come again (the source is analysed each time).
    Caixas.Limpar();
    Caixas.Responder(IDYES).Responder(IDYES);
    f->btnOkClick();
    ASSERT_EQ(Caixas.Caixas().size(), 3) << "the clearing is not asked again";
    EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Estoque negativo"));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Migração concluída com sucesso"));
    for (const QString& g : Grade(*f)) EXPECT_FALSE(g.contains(QStringLiteral("importad"))) << g.toStdString();
}

// "Cancela" during the run (on its worker) stops it between rows: the step
// under way leaves nothing, what was recorded stays, and the next run
// resumes there and completes.
TEST_F(DlgParamMigracaoDBTest, CanceladaNoMeioRetomaDeOndeParou) {
    // Enough products for the run to be under way when "Cancela" comes.
    NaOrigem(QStringLiteral("execute block as declare i integer = 1; begin while (i <= 20000) do begin "
                            "insert into produtos (id, acodempresa, acodproduto, adescricao, aunidade, lpesavel, "
                            "linativo, tipoproduto) values (100000 + :i, '1', 'M' || lpad(:i, 6, '0'), "
                            "'PRODUTO ' || :i, 'UN', 'F', 'F', '0'); i = i + 1; end end"));
    auto f = Abrir();
    Caixas.Responder(IDYES).Responder(IDYES).Responder(IDYES);  // the clearing; then "cancel?" Yes
    QTimer vigia;
    Ligar(&vigia, &QTimer::timeout, f.get(), [&] {
        if (f->Migrador && f->Migrador->Executando) {
            vigia.stop();
            f->btnCancelaClick();
        }
    });
    vigia.start(1);
    EXPECT_THROW(f->btnOkClick(), EAbort);
    Ocioso(*f);
    ASSERT_EQ(Caixas.Caixas().size(), 3);
    EXPECT_EQ(Caixas.Caixas()[2].Titulo, QStringLiteral("Cancelar"));
    EXPECT_FALSE(Controle().contains(QStringLiteral("PERMISSOES")));
    EXPECT_FALSE(Controle().contains(QStringLiteral("PRODUTOS")));
    EXPECT_EQ(Conta(Banco(), QStringLiteral("produtos where acodproduto starting with 'M'")), 0);

    Caixas.Limpar();
    f->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Migração concluída com sucesso"));
    EXPECT_EQ(Caixas.Caixas().size(), 1) << "cleared once: not asked again";
    EXPECT_TRUE(Controle().contains(QStringLiteral("PERMISSOES")));
    EXPECT_EQ(Conta(Banco(), QStringLiteral("produtos where acodproduto starting with 'M'")), 20000);
}

}  // namespace tst_fmDlgParamMigracaoDB_impl
