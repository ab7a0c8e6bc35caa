#include <QdTesting.h>
#include <uPedidoEmailUtils.h>
#include <ztFunc.h>

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_uPedidoEmailUtils_impl {

IBundlePtr BundleCompra() {
    auto b = std::make_shared<TBundle>();
    b->SetString(QStringLiteral("Pedido.Tipo"), QStringLiteral("C"));
    b->SetString(QStringLiteral("Pedido.DescrTipo"), QString());
    b->SetString(QStringLiteral("Pedido.DescrComplTipo"), QStringLiteral("Pedido de Compra"));
    b->SetInteger(QStringLiteral("Pedido.Numero"), 123);
    b->SetString(QStringLiteral("Pedido.NomeCliente"), QStringLiteral("ACME LTDA"));
    b->SetString(QStringLiteral("Pedido.NomeVendedor"), QStringLiteral("MARIA"));
    b->SetString(QStringLiteral("Empresa.Fantasia"), QStringLiteral("LOJA DO JOAO"));
    b->SetString(QStringLiteral("Empresa.Telefones"), QStringLiteral("(27) 3222-0000"));
    return b;
}

// The program folder pointed at a test folder for the life of the object.
class PastaProgramaTeste {
public:
    PastaProgramaTeste() { DefinirPastaDoPrograma(Pasta.Caminho()); }
    ~PastaProgramaTeste() { DefinirPastaDoPrograma(QString()); }
    QdTeste::TPastaTemporaria Pasta;
};

}  // namespace tst_uPedidoEmailUtils_impl

using namespace tst_uPedidoEmailUtils_impl;

TEST(TGeradorEmailPedidoCompra, DefaultBodyGreetsSupplierAndNamesTenDigitNumber) {
    PastaProgramaTeste pasta;
    const QString corpo = TGeradorEmailFactory::CriarGerador(QStringLiteral("C"), BundleCompra())->GerarCorpo();
    EXPECT_TRUE(corpo.contains(QStringLiteral("Prezado, ACME LTDA."))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("valores do Pedido de Compra Nº 0000000123.</p>"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral(">Loja do Joao</p>"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("<title>Pedido de Compra</title>")));
    EXPECT_FALSE(corpo.contains(QStringLiteral("<#")));
}

TEST(TCustomGeradorEmail, TemplateFileTagsInAnyCaseWithParametersAndUnknownNames) {
    PastaProgramaTeste pasta;
    // Windows-1252 bytes: "Nº" is 0xBA.
    QdTeste::GravarArquivo(pasta.Pasta.Arquivo(QStringLiteral("template_email_pedido_compra.html")),
                           "<b>N\xba <#NUMEROPEDIDO>/<#numeropedido a b>|<#NaoExiste>|<#Logo>| <# sem fim");
    EXPECT_EQ(TGeradorEmailFactory::CriarGerador(QStringLiteral("C"), BundleCompra())->GerarCorpo(),
              QStringLiteral("<b>Nº 0000000123/0000000123||<img src=\"logo.jpg\">| <# sem fim"));
}

TEST(TCustomGeradorEmail, BundleValuesAreHtmlEscaped) {
    PastaProgramaTeste pasta;
    QdTeste::GravarArquivo(pasta.Pasta.Arquivo(QStringLiteral("template_email_pedido_compra.html")),
                           "<#NomeCliente>|<#EnderecoEntrega>");
    auto b = BundleCompra();
    b->SetString(QStringLiteral("Pedido.NomeCliente"), QStringLiteral("<script>alert('x')</script> & \"C\""));
    b->SetString(QStringLiteral("EnderecoEntrega.Logradouro"), QStringLiteral("RUA <B>"));
    EXPECT_EQ(TGeradorEmailFactory::CriarGerador(QStringLiteral("C"), b)->GerarCorpo(),
              QStringLiteral("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;C&quot;|"
                             "RUA &lt;B&gt;, 0<br><br>-<br>CEP: "));
}

TEST(TCustomGeradorEmail, TagValuesFollowTheirBundleKeys) {
    struct {
        const char* Tag;
        const char* Chave;  // nullptr: the key is left out
        const char* Valor;
        const char* Esperado;
    } const casos[] = {
        {"NumeroPedido", "Pedido.Numero", "45", "0000000045"},  // DescrTipo present and empty
        {"DescricaoTipoPedido", "Pedido.DescrComplTipo", "Pedido de Compra", "Pedido de Compra"},
        {"VrBruto", "Pedido.VrBruto", "1234,565", "R$ 1.234,57"},
        {"vrfrete", nullptr, nullptr, "R$ 0,00"},
        {"NomeEmpresa", "Empresa.Fantasia", "CASA DE-PECAS DO ZE", "Casa De-Pecas do Ze"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tag);
        auto b = BundleCompra();
        if (c.Chave) b->SetString(QLatin1String(c.Chave), QString::fromUtf8(c.Valor));
        TGeradorEmailPedidoCompra gerador(b);
        EXPECT_EQ(gerador.TratarTag(QLatin1String(c.Tag), {}), QString::fromUtf8(c.Esperado));
    }
    auto semTipo = BundleCompra();
    semTipo->Remove(QStringLiteral("Pedido.DescrTipo"));
    EXPECT_EQ(TGeradorEmailPedidoCompra(semTipo).TratarTag(QStringLiteral("numeropedido"), {}),
              QStringLiteral("Ped0000000123"));
}

TEST(TGeradorEmailFactory, KnownLettersOnly) {
    PastaProgramaTeste pasta;
    for (const char* tipo : {"V", "P", "O", "R", "X", "C"}) {
        SCOPED_TRACE(tipo);
        const QString corpo = TGeradorEmailFactory::CriarGerador(QLatin1String(tipo), BundleCompra())->GerarCorpo();
        EXPECT_TRUE(corpo.contains(QStringLiteral("Prezado, ACME LTDA.")));
    }
    for (const char* tipo : {"S", "T", ""}) {
        SCOPED_TRACE(tipo);
        try {
            TGeradorEmailFactory::CriarGerador(QLatin1String(tipo), BundleCompra());
            ADD_FAILURE() << "no error";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Tipo de pedido (%1) não suportado").arg(QLatin1String(tipo)));
        }
    }
    EXPECT_THROW(TGeradorEmailPedidoCompra(nullptr), uAppCore::EValidationError);
}
