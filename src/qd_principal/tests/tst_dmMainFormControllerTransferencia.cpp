#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <QdTelas.h>
#include <dmMainFormController.h>
#include <fmDlgEscolheDiretorio.h>
#include <fmDlgStatus.h>
#include <ztButton.h>

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tst_dmMainFormControllerTransferencia_impl {

using QdTeste::TCaixa;
using QdTeste::TCaixasRoteirizadas;
using QdTeste::TModalRoteirizado;

const QString Sucesso = QString::fromUtf8("Operação Executada com Sucesso!");

// The source: company "1" of the fixture; the destination: another copy of
// the template in the test's folder, read through an attachment of its own
// once the hub has let it go.
class TTransferenciaTest : public TBancoProdutos {
protected:
    TTransferenciaTest() {
        // Only the products a test writes travel: the demo store's own go first
        // (no foreign key ties the demo orders to them).
        Executar(QStringLiteral("delete from inventarios_items"));
        Executar(QStringLiteral("delete from produtos_estoque"));
        Executar(QStringLiteral("delete from produtos"));
        Destino = Pasta.Arquivo(QStringLiteral("destino.fdb"));
        QdTeste::CopiarModelo(Destino);
    }
    ~TTransferenciaTest() override { Hub.DataBase_SP.Close(); }

    fb::ConnectParams ParametrosDestino() const {
        fb::ConnectParams p = Parametros();
        p.database = Destino;
        return p;
    }
    QList<fb::Row> NoDestino(const QString& Sql) {
        EXPECT_FALSE(Hub.DataBase_SP.Connected()) << "the transfer must let the destination go";
        auto banco = fb::Attachment::Open(ParametrosDestino());
        auto tra = banco->Start();
        auto cursor = banco->Prepare(*tra, Sql)->Open(*tra, {});
        QList<fb::Row> linhas;
        fb::Row linha;
        while (cursor->Fetch(linha)) linhas.append(linha);
        cursor.reset();
        tra->Commit();
        return linhas;
    }
    void ExecutarNoDestino(const QString& Sql) {
        auto banco = fb::Attachment::Open(ParametrosDestino());
        auto tra = banco->Start();
        banco->Prepare(*tra, Sql)->Execute(*tra, {});
        tra->Commit();
    }
    // The directory dialog answered with the destination file.
    void EscolherDestino(const QString& Arquivo) {
        Modal.Esperar([Arquivo](TForm& Form) {
            auto& dialogo = dynamic_cast<TfrmDlgEscolheDiretorio&>(Form);
            dialogo.edtDiretorio->setText(Arquivo);
            return int(mrOk);
        });
    }
    // What a click on the progress box's "Interromper" does.
    static void ClicarInterromper() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* status = qobject_cast<TfrmDlgStatus*>(w))
                if (auto* botao = status->findChild<TztButton*>(QStringLiteral("btnCancelar"))) botao->click();
    }
    QStringList Textos() const {
        QStringList r;
        for (const TCaixa& c : Caixas.Caixas()) r << c.Texto;
        return r;
    }
    int Contar(const QString& Tabela) { return NoDestino(QStringLiteral("select count(*) from ") + Tabela)[0][0].toInt(); }

    QString Destino;
    TMainFormController Hub;
    TCaixasRoteirizadas Caixas;
    TModalRoteirizado Modal;
};

TEST_F(TTransferenciaTest, EveryProductArrivesWithItsOwnValuesAndTheFixedOnesAndEverySupplierFollows) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("areferencia"), QString(100, QLatin1Char('R'))},
                                         {QStringLiteral("aunidade"), QStringLiteral("CX")},
                                         {QStringLiteral("nprecovenda"), 12.5},
                                         {QStringLiteral("icodforn"), 2},
                                         {QStringLiteral("afabricante"), QStringLiteral("ACME")},
                                         {QStringLiteral("nestoqatual"), 7},
                                         {QStringLiteral("aclasse"), 3},
                                         {QStringLiteral("class_abc"), QStringLiteral("A")},
                                         {QStringLiteral("updated"), QStringLiteral("T")},
                                         {QStringLiteral("lbalanco"), QStringLiteral("T")},
                                         {QStringLiteral("nunid_trans"), 2.5}});
    NovoProduto(QStringLiteral("0002"));
    EscolherDestino(Destino);

    Hub.SincronizarProdutos(true);

    EXPECT_EQ(Textos(), QStringList{Sucesso});
    const QList<fb::Row> produtos = NoDestino(QStringLiteral(
        "select acodproduto, areferencia, aunidade2, nprecovenda, icodforn, afabricante, "
        "cast(nestoqatual as double precision), aclasse, "
        "class_abc, lcontrolaestoque, updated, lbalanco, codigo_ncm, aembalagem, cast(nqtdebx as double precision), "
        "garantia, nunid_trans, "
        "adescricao from produtos_transf order by acodproduto"));
    ASSERT_EQ(produtos.size(), 2);
    const fb::Row& p = produtos[0];
    EXPECT_EQ(p[1].toString(), QString(100, QLatin1Char('R')));
    EXPECT_EQ(p[2].toString(), QStringLiteral("CX"));  // the first unit
    EXPECT_DOUBLE_EQ(p[3].toDouble(), 12.5);
    EXPECT_EQ(p[4].toInt(), 2);
    EXPECT_EQ(p[5].toString(), QStringLiteral("ACME"));
    EXPECT_EQ(p[6].toDouble(), 0.0);
    EXPECT_FALSE(p[7].isValid()) << "no group in the other database";
    EXPECT_EQ(p[8].toString(), QStringLiteral("C"));
    EXPECT_EQ(p[9].toString(), QStringLiteral("T"));
    EXPECT_EQ(p[10].toString(), QStringLiteral("F"));
    EXPECT_EQ(p[11].toString(), QStringLiteral("F"));
    EXPECT_FALSE(p[12].isValid());
    EXPECT_FALSE(p[13].isValid());
    EXPECT_EQ(p[14].toDouble(), 1.0);
    EXPECT_EQ(p[15].toInt(), 0);
    EXPECT_EQ(p[16].toString(), QStringLiteral("2,5"));
    // Nulls: a value column stays null, a number reads 0, a text is empty.
    const fb::Row& q = produtos[1];
    EXPECT_FALSE(q[4].isValid());
    EXPECT_EQ(q[3].toDouble(), 0.0);
    EXPECT_EQ(q[1].toString(), QString());
    EXPECT_EQ(q[17].toString(), QStringLiteral("PRODUTO 0002"));

    const int fornecedores = Consultar(QStringLiteral("select count(*) from fornecedor"))[0][0].toInt();
    ASSERT_GT(fornecedores, 0);
    EXPECT_EQ(Contar(QStringLiteral("fornecedor_transf")), fornecedores);
    EXPECT_EQ(NoDestino(QStringLiteral("select count(*) from fornecedor_transf where prz_entrg <> 0"))[0][0].toInt(), 0);
    EXPECT_EQ(Consultar(QStringLiteral("select updated from produtos where acodproduto = '0001'"))[0][0].toString(),
              QStringLiteral("T"))
        << "the source keeps its mark";
}

TEST_F(TTransferenciaTest, WithNoChangedProductTheProductTableIsEmptiedAndSuppliersStillCopied) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("updated"), QStringLiteral("F")}});
    ExecutarNoDestino(QStringLiteral("insert into produtos_transf (acodproduto) values ('VELHO')"));
    EscolherDestino(Destino);

    Hub.SincronizarProdutos(false);

    EXPECT_EQ(Textos(), QStringList{Sucesso});
    EXPECT_EQ(Contar(QStringLiteral("produtos_transf")), 0);
    EXPECT_EQ(Contar(QStringLiteral("fornecedor_transf")),
              Consultar(QStringLiteral("select count(*) from fornecedor"))[0][0].toInt());
}

// The user stops after the first product: what was copied stays, the
// supplier table is cleared, and the user is told the destination is
// incomplete instead of being told it succeeded.
TEST_F(TTransferenciaTest, StoppingSaysTheDestinationIsIncompleteAndNeverReportsSuccess) {
    for (const char* c : {"0001", "0002", "0003"}) NovoProduto(QString::fromLatin1(c));
    ExecutarNoDestino(QStringLiteral("insert into fornecedor_transf (acodfornecedor) values (99)"));
    EscolherDestino(Destino);
    Caixas.Responder(IDYES);
    int linhas = 0;
    Hub.ProcessarMensagens = [&] {
        if (++linhas == 1) ClicarInterromper();
    };

    Hub.SincronizarProdutos(true);

    EXPECT_EQ(Caixas.Caixas().first(),
              (TCaixa{QStringLiteral("Tem certeza que deseja cancelar o processo?"),
                      QString::fromUtf8("Sincronização de Produtos"), MB_YESNO | MB_ICONQUESTION}));
    EXPECT_FALSE(Textos().contains(Sucesso));
    const TCaixa ultima = Caixas.Ultima();
    EXPECT_TRUE(ultima.Texto.contains(QStringLiteral("incompleto: 1 de 3 produto(s) e 0 fornecedor(es)")))
        << ultima.Texto.toStdString();
    EXPECT_EQ(ultima.Titulo, QStringLiteral("Sincronizar Produtos"));
    EXPECT_EQ(Contar(QStringLiteral("produtos_transf")), 1);
    EXPECT_EQ(Contar(QStringLiteral("fornecedor_transf")), 0);
}

TEST_F(TTransferenciaTest, AFailingRowShowsItsCodeKeepsWhatWasCopiedAndSaysSo) {
    NovoProduto(QStringLiteral("0001"));
    NovoProduto(QStringLiteral("RUIM"));
    NovoProduto(QStringLiteral("0003"));
    ExecutarNoDestino(QStringLiteral(
        "alter table produtos_transf add constraint ck_teste_transf check (acodproduto <> 'RUIM')"));
    EscolherDestino(Destino);

    Hub.SincronizarProdutos(true);

    ASSERT_EQ(Caixas.Caixas().size(), 1) << Textos().join(QStringLiteral(" | ")).toStdString();
    const QString texto = Caixas.Ultima().Texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("RUIM: "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CK_TESTE_TRANSF"), Qt::CaseInsensitive)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("incompleto (1 produto(s) copiado(s))"))) << texto.toStdString();
    const QList<fb::Row> copiados = NoDestino(QStringLiteral("select acodproduto from produtos_transf"));
    ASSERT_EQ(copiados.size(), 1);
    EXPECT_EQ(copiados[0][0].toString(), QStringLiteral("0001"));
}

TEST_F(TTransferenciaTest, ADestinationThatCannotBeOpenedIsRefusedWithTheReason) {
    const struct {
        const char* Caso;
        bool Cancelar;
        QString Arquivo;
    } Casos[] = {
        {"cancelled", true, {}},
        {"missing file", false, Pasta.Arquivo(QStringLiteral("nao_existe.fdb"))},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        Caixas.Limpar();
        if (c.Cancelar)
            Modal.Esperar([](TForm&) { return int(mrCancel); });
        else
            EscolherDestino(c.Arquivo);

        Hub.SincronizarProdutos(true);

        ASSERT_EQ(Caixas.Caixas().size(), 2);
        EXPECT_TRUE(Caixas.Caixas()[0].Texto.startsWith(
            QString::fromUtf8("Não foi possível conectar ao banco de dados, localização inválida, motivo: ")));
        EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(Caixas.Ultima(), (TCaixa{QString::fromUtf8("O Arquivo selecionado é inválido"),
                                           QStringLiteral("Sincronizar Produtos"), MB_OK}));
        EXPECT_FALSE(Hub.DataBase_SP.Connected());
    }
}

TEST_F(TTransferenciaTest, TheCountFollowsTheFlag) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("updated"), QStringLiteral("T")}});
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("updated"), QStringLiteral("F")}});
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("updated"), QVariant()}});
    EXPECT_EQ(Hub.ContarProdutosTransferencia(true), 3);
    EXPECT_EQ(Hub.ContarProdutosTransferencia(false), 1);
}

}  // namespace tst_dmMainFormControllerTransferencia_impl
