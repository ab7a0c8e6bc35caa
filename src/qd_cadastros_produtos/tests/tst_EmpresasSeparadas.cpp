// Two companies on one database, each with its own product 0001 and its own
// highest product code: every path of the product registry below, run for
// each company, reads and writes only that company's rows.
#include "BancoProdutosCadastro.h"

#include <dmProdutos.h>
#include <dmCadProdutos.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_EmpresasSeparadasCadastro_impl {

class TEmpresasSeparadasCadastroTest : public TBancoProdutosCadastro {
protected:
    TEmpresasSeparadasCadastroTest() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, crt) values ('2', "
                                "'FERRAGENS DOIS LTDA', 'FERRAGENS DOIS', '11222333000262', '1')"));
        for (const int e : {1, 2})
            NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QString::number(e)},
                                                 {QStringLiteral("adescricao"), QStringLiteral("PARAFUSO %1").arg(e)},
                                                 {QStringLiteral("areferencia"), QStringLiteral("REF-1")}});
        // Company 2 alone has reached code 0050.
        NovoProduto(QStringLiteral("0050"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
        NovoProduto(QStringLiteral("0010"), {{QStringLiteral("acodempresa"), QStringLiteral("1")}});
    }
    ~TEmpresasSeparadasCadastroTest() override { Empresa("1"); }

    void Empresa(const char* Codigo) {
        DefinirEmpresa(Codigo);
        FEmpresas->FindByKey(QLatin1String(Codigo));
    }
    // product_id of 0001 of company 1, then of company 2 (empty: none).
    QString ProductIds() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select coalesce(product_id, '') from produtos where "
                                                         "acodproduto = '0001' order by acodempresa")))
            r << l.value(0).toString();
        return r.join(u';');
    }
};

}  // namespace tst_EmpresasSeparadasCadastro_impl

using namespace tst_EmpresasSeparadasCadastro_impl;

TEST_F(TEmpresasSeparadasCadastroTest, CadaCaminhoVeSoAEmpresaAtual) {
    const struct {
        const char* Caminho;
        std::function<QString(TdmCadProdutos& Dados, int E)> Executar;
        std::function<QString(int E)> Esperado;
    } caminhos[] = {
        {"último código cadastrado", [](TdmCadProdutos& d, int) { return d.UltimoCodigo(); },
         [](int E) { return E == 1 ? QStringLiteral("0010") : QStringLiteral("0050"); }},
        {"vínculo com a pasta de fotos",
         [this](TdmCadProdutos& d, int E) {
             EXPECT_TRUE(d.Produtos().FindByKey(QStringLiteral("0001")));
             EXPECT_TRUE(d.VincularProductId(QStringLiteral("p%1").arg(E)));
             return ProductIds();
         },
         [](int E) { return E == 1 ? QStringLiteral("p1;") : QStringLiteral("p1;p2"); }},
        {"desvínculo da pasta de fotos",
         [this](TdmCadProdutos& d, int) {
             EXPECT_TRUE(d.Produtos().FindByKey(QStringLiteral("0001")));
             d.DesvincularProductId();
             return ProductIds();
         },
         [](int E) { return E == 1 ? QStringLiteral(";p2") : QStringLiteral(";"); }},
        {"referência repetida em outro produto",
         [](TdmCadProdutos& d, int) { return QString::number(d.ContarReferencia(QStringLiteral("0099"), QStringLiteral("REF-1"))); },
         [](int) { return QStringLiteral("1"); }},
        {"produto semelhante digitado",
         [](TdmCadProdutos& d, int) {
             EXPECT_TRUE(d.Produtos().FindByKey(QStringLiteral("0001")));
             d.Recarregar();
             TDataSet& s = d.cdsSemelhantes;
             s.Append();
             QString r;
             try {
                 s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetAsString(QStringLiteral("0050"));
                 r = s.FieldByName(QStringLiteral("ADESCRICAO")).AsString();
             } catch (const Exception& e) {
                 r = e.Message();
             }
             s.Cancel();
             return r;
         },
         [](int E) { return E == 1 ? QStringLiteral("Produto não cadastrado.") : QStringLiteral("PRODUTO 0050"); }},
    };
    for (const auto& c : caminhos) {
        for (const int e : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1, empresa %2").arg(QString::fromUtf8(c.Caminho)).arg(e).toStdString());
            Empresa(e == 1 ? "1" : "2");
            IConnectionSessionPtr sessao = Connection->NovaSessao();
            sessao->StartTransaction();
            TdmCadProdutos dados(*sessao);
            EXPECT_EQ(c.Executar(dados, e).toStdString(), c.Esperado(e).toStdString());
            sessao->Commit();
        }
    }
}
