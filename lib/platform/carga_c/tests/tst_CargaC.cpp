#include <CargaC.h>

#include <QdTesting.h>

#include <QFile>
#include <QTemporaryDir>

#include <curl/curl.h>

#include <thread>
#include <vector>

namespace tst_CargaC_impl {

// The message users see names what is missing: the library and the function.
void EsperarFalha(TBibliotecaC& Bib, const char* Funcao, const QString& Trecho) {
    try {
        Bib.Funcao(Funcao);
        ADD_FAILURE() << "sem exceção para " << Funcao;
    } catch (const ECargaBiblioteca& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromLatin1(Bib.Soname()))) << qPrintable(e.Message());
        EXPECT_TRUE(e.Message().contains(QString::fromLatin1(Funcao))) << qPrintable(e.Message());
        EXPECT_TRUE(e.Message().contains(Trecho)) << qPrintable(e.Message());
    }
}

size_t Acumular(char* Dados, size_t Tamanho, size_t N, void* Destino) {
    static_cast<QByteArray*>(Destino)->append(Dados, qsizetype(Tamanho * N));
    return Tamanho * N;
}

}  // namespace tst_CargaC_impl

using namespace tst_CargaC_impl;

TEST(TBibliotecaC, AMissingLibraryIsAnExceptionNamingItAndTheFunctionEveryTime) {
    static constinit TBibliotecaC inexistente("libqd-inexistente.so.7");
    // Twice: a failed load leaves nothing half-set for the next call.
    EsperarFalha(inexistente, "qd_funcao", QStringLiteral("Não foi possível carregar"));
    EsperarFalha(inexistente, "qd_funcao", QStringLiteral("Não foi possível carregar"));
    // A stub over it raises the same from its call, as the caller would see it.
    EXPECT_THROW(QD_FUNCAO_C(inexistente, curl_easy_init)(), ECargaBiblioteca);
}

TEST(TBibliotecaC, AMissingFunctionIsAnExceptionNamingTheLibraryAndTheFunction) {
    static constinit TBibliotecaC curl("libcurl.so.4");
    EsperarFalha(curl, "curl_funcao_que_nao_existe", QStringLiteral("não tem a função"));
    // The library itself did open: a function it has is found after the failure.
    EXPECT_NE(curl.Funcao("curl_easy_init"), nullptr);
}

TEST(TBibliotecaC, ThreadsRacingOnTheFirstCallFindTheSameFunction) {
    static constinit TBibliotecaC curl("libcurl.so.4");
    std::vector<void*> achadas(8);
    std::vector<std::thread> threads;
    for (auto& a : achadas) threads.emplace_back([&a] { a = curl.Funcao("curl_version"); });
    for (auto& t : threads) t.join();
    for (void* a : achadas) EXPECT_EQ(a, achadas.front());
    EXPECT_NE(achadas.front(), nullptr);
}

// The stubs hand each kind of option argument through as its own type: a long
// and a curl_off_t the library checks, a pointer read back through
// curl_easy_getinfo, a function pointer and its data that a transfer calls.
TEST(CargaCurl, TheStubsForwardEveryKindOfArgument) {
    CURL* c = curl_easy_init();
    ASSERT_NE(c, nullptr);
    struct {
        CURLoption Opcao;
        curl_off_t Valor;
        bool Longo;
        CURLcode Esperado;
    } const casos[] = {
        {CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2, true, CURLE_OK},
        {CURLOPT_SSLVERSION, 9999, true, CURLE_BAD_FUNCTION_ARGUMENT},
        {CURLOPT_INFILESIZE_LARGE, 10, false, CURLE_OK},
        {CURLOPT_INFILESIZE_LARGE, -5, false, CURLE_BAD_FUNCTION_ARGUMENT},
    };
    for (const auto& k : casos) {
        const CURLcode rc = k.Longo ? curl_easy_setopt(c, k.Opcao, long(k.Valor)) : curl_easy_setopt(c, k.Opcao, k.Valor);
        EXPECT_EQ(rc, k.Esperado) << int(k.Opcao) << " = " << k.Valor;
    }

    int marca = 0;
    ASSERT_EQ(curl_easy_setopt(c, CURLOPT_PRIVATE, &marca), CURLE_OK);
    char* lida = nullptr;
    ASSERT_EQ(curl_easy_getinfo(c, CURLINFO_PRIVATE, &lida), CURLE_OK);
    EXPECT_EQ(static_cast<void*>(lida), static_cast<void*>(&marca));

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("conteudo.txt"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("conteúdo lido pelo libcurl");
    arquivo.close();
    QByteArray recebido;
    const QByteArray url = "file://" + QFile::encodeName(caminho);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Acumular);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &recebido);
    EXPECT_EQ(curl_easy_perform(c), CURLE_OK);
    EXPECT_EQ(recebido, QByteArray("conteúdo lido pelo libcurl"));
    curl_easy_cleanup(c);
}
