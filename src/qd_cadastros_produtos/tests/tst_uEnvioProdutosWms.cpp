// The registration of listed products on the WMS server, below the screen:
// the company's repeated barcodes and their report, and the loop that stores
// each identifier in a commit of its own (a stand-in service here; the real
// one against a scripted server is the screen's test).
#include "BancoProdutosCadastro.h"
#include "WmsSemServidor.h"

#include <uEnvioProdutosWms.h>

#include <DBClient.h>
#include <dmConnection.h>
#include <uAppCoreExcecoes.h>

#include <QFile>

#include <gtest/gtest.h>

namespace tst_uEnvioProdutosWms_impl {

// Registers products from a script: code -> identifier (a missing code gets
// "id-<code>"); Falha names the code whose registration fails.
class TWmsRoteirizado : public TWmsSemServidor {
public:
    void SincronizarProduto(const QString& CodProduto, const QString& Descricao, const QString& Referencia,
                            const QString& CodBarras, QString& ProductId) override {
        Pedidos << QStringList{CodProduto, Descricao, Referencia, CodBarras}.join(u'|');
        if (CodProduto == Falha) throw uAppCore::EValidationError(QStringLiteral("Servidor recusou o produto"));
        ProductId = Ids.value(CodProduto, QStringLiteral("id-") + CodProduto);
    }

    QMap<QString, QString> Ids;
    QString Falha;
    QStringList Pedidos;
};

class TEnvioProdutosWmsTest : public TBancoProdutosCadastro {
protected:
    TEnvioProdutosWmsTest() {
        for (const char* c : {"ACODPRODUTO", "ADESCRICAO", "ACODBARRAS", "AREFERENCIA", "PRODUCT_ID"})
            Lista.FieldDefs().Add(QLatin1String(c), ftString, 60);
        Lista.CreateDataSet();
    }
    // A product in the database and in the list (Id null: none).
    void Produto(const QString& Codigo, const QVariant& Id = {}) {
        NovoProduto(Codigo, {{QStringLiteral("adescricao"), QStringLiteral("PRODUTO ") + Codigo},
                             {QStringLiteral("acodbarras"), QStringLiteral("789") + Codigo},
                             {QStringLiteral("areferencia"), QStringLiteral("R") + Codigo},
                             {QStringLiteral("product_id"), Id}});
        Lista.Append();
        Lista.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(Codigo);
        Lista.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral(" PRODUTO ") + Codigo + u' ');
        Lista.FieldByName(QStringLiteral("ACODBARRAS")).SetAsString(QStringLiteral("789") + Codigo);
        Lista.FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(QStringLiteral("R") + Codigo);
        Lista.FieldByName(QStringLiteral("PRODUCT_ID")).SetValue(Id);
        Lista.Post();
    }
    // "code=id" of every product of company 1 with an identifier, committed.
    QString Gravados() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select acodproduto, product_id from produtos where "
                                                         "acodempresa = '1' and product_id is not null order by 1")))
            r << l.value(0).toString().trimmed() + u'=' + l.value(1).toString();
        return r.join(u';');
    }

    TClientDataSet Lista;
    TWmsRoteirizado Wms;
};

}  // namespace tst_uEnvioProdutosWms_impl

using namespace tst_uEnvioProdutosWms_impl;

TEST_F(TEnvioProdutosWmsTest, RepeatedBarcodesOfTheCompanyAreReportedMostRepeatedFirst) {
    const auto produto = [&](const char* Codigo, const char* Descricao, const QVariant& Barras,
                             const char* Empresa = "1") {
        NovoProduto(QLatin1String(Codigo), {{QStringLiteral("adescricao"), QLatin1String(Descricao)},
                                            {QStringLiteral("acodbarras"), Barras},
                                            {QStringLiteral("acodempresa"), QLatin1String(Empresa)}});
    };
    produto("1", "PARAFUSO", QStringLiteral("7890000000011"));
    produto("2", "PORCA", QStringLiteral("7890000000028"));
    produto("3", "ARRUELA", QStringLiteral("7890000000028"));
    produto("4", "PORCA M8", QStringLiteral("7890000000028"));
    produto("5", "BUCHA", QStringLiteral("7890000000035"));
    produto("6", "BUCHA 8", QStringLiteral("7890000000035"));
    produto("7", "PREGO", QVariant());
    produto("8", "PREGO 2", QVariant());
    // another company's product of a barcode used once here is not a repetition
    produto("9", "PARAFUSO", QStringLiteral("7890000000011"), "2");

    QList<TCodBarrasDuplicado> d;
    Connection->Ler([&](IConnectionSession& S) { d = CodBarrasDuplicados(S); });
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0].CodBarras, QStringLiteral("7890000000028"));
    EXPECT_EQ(d[0].Quantidade, 3);
    EXPECT_EQ(d[1].CodBarras, QStringLiteral("7890000000035"));

    // An older report is replaced whole.
    QdTeste::GravarArquivo(Pasta.Arquivo(QLatin1String(ArquivoProdutosDuplicados)), QByteArray(500, 'x'));
    d[0].Produtos.sort();  // the engine's list order is its own
    const QString arquivo = GravarRelatorioDuplicados(d, Pasta.Caminho());
    EXPECT_EQ(arquivo, Pasta.Arquivo(QStringLiteral("ProdutosDuplicados.txt")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    const QStringList bucha = d[1].Produtos;
    EXPECT_EQ(bucha.size(), 2);
    EXPECT_EQ(texto, QStringLiteral("Código de Barras: 7890000000028\r\n  2 - PORCA\r\n  3 - ARRUELA\r\n"
                                    "  4 - PORCA M8\r\n\r\nCódigo de Barras: 7890000000035\r\n  %1\r\n  %2\r\n\r\n")
                         .arg(bucha[0], bucha[1]));
    EXPECT_TRUE(QStringList({QStringLiteral("5 - BUCHA"), QStringLiteral("6 - BUCHA 8")}).contains(bucha[0]));
}

TEST_F(TEnvioProdutosWmsTest, EachBlankRowIsRegisteredAndItsIdentifierCommitted) {
    Produto(QStringLiteral("1"));
    Produto(QStringLiteral("2"), QStringLiteral("  "));
    Produto(QStringLiteral("3"));
    Produto(QStringLiteral("4"), QStringLiteral("ja-1"));
    Wms.Ids[QStringLiteral("3")] = QStringLiteral("  ");  // no identifier: nothing stored
    QStringList progresso;
    const IConnectionSessionPtr sessao = Connection->NovaSessao();
    TEnvioProdutosWms envio(Wms, *sessao);
    envio.OnProgresso = [&](int N, int Total) { progresso << QStringLiteral("%1/%2").arg(N).arg(Total); };
    envio.Enviar(Lista);
    EXPECT_EQ(Wms.Pedidos, (QStringList{QStringLiteral("1|PRODUTO 1|R1|7891"), QStringLiteral("2|PRODUTO 2|R2|7892"),
                                        QStringLiteral("3|PRODUTO 3|R3|7893")}));
    EXPECT_EQ(Gravados(), QStringLiteral("1=id-1;2=id-2;4=ja-1"));
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("1/4"), QStringLiteral("2/4"), QStringLiteral("3/4"),
                                      QStringLiteral("4/4")}));
    EXPECT_EQ(envio.Processados(), 4);
}

// A stop keeps what was committed before it; the rest is neither asked nor written.
TEST_F(TEnvioProdutosWmsTest, AStopKeepsTheIdentifiersStoredBeforeIt) {
    const struct {
        const char* Caso;
        QString Falha;           // the code the service refuses
        QString IdLongo;         // the code given an id the column cannot hold
        int CancelarApos;        // rows done when the cancel comes (0: never)
        QString Mensagem;        // of the EValidationError, empty: none
        QString Gravados;
        int Pedidos;
    } casos[] = {
        {"service refuses the second", QStringLiteral("2"), {}, 0, QStringLiteral("Servidor recusou o produto"),
         QStringLiteral("1=id-1"), 2},
        {"database refuses the second", {}, QStringLiteral("2"), 0, QStringLiteral("truncation"),
         QStringLiteral("1=id-1"), 2},
        {"cancelled after the second", {}, {}, 2, {}, QStringLiteral("1=id-1;2=id-2"), 2},
    };
    for (const char* c : {"1", "2", "3"}) Produto(QLatin1String(c));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("update produtos set product_id = null"));
        Wms.Pedidos.clear();
        Wms.Falha = c.Falha;
        Wms.Ids.clear();
        if (!c.IdLongo.isEmpty()) Wms.Ids[c.IdLongo] = QString(40, u'x');
        const IConnectionSessionPtr sessao = Connection->NovaSessao();
        TEnvioProdutosWms envio(Wms, *sessao);
        envio.OnProgresso = [&](int N, int) {
            if (N == c.CancelarApos) envio.Cancelado = true;
        };
        QString erro;
        try {
            envio.Enviar(Lista);
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        if (c.Mensagem.isEmpty())
            EXPECT_EQ(erro, QString());
        else
            EXPECT_TRUE(erro.contains(c.Mensagem, Qt::CaseInsensitive)) << erro.toStdString();
        EXPECT_EQ(Wms.Pedidos.size(), c.Pedidos);
        EXPECT_EQ(Gravados(), c.Gravados);
        EXPECT_FALSE(sessao->GetTransaction().InTransaction());
    }
}
