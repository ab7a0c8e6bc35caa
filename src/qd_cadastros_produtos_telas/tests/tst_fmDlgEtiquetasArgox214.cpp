// The Argox 214 label dialog over the catalogue: unknown codes refused before
// any byte goes, one job per listed row in the station's label layout, the
// rows of quantity 0 skipped, and "Limpar".
#include "BancoCadastrosProdutos.h"

#include <fmDlgEtiquetasArgox214.h>
#include <uQD_Proc.h>

#include <QdFotos.h>
#include <QdTelas.h>

#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgEtiquetasArgox214_impl {

// Keeps the jobs apart: each Open starts one.
class TDispositivoGravado : public IPrintingDevice {
public:
    // Appends an empty job that later writes fill. Write uses Jobs.last(), which needs a non-empty
    // list, so Open has to come first.
    void Open() override { Jobs << QByteArray(); }
    void Write(const QByteArray& Text) override { Jobs.last() += Text; }
    void WriteStream(TStream&) override {}
    void Close() override { ++Fechados; }
    QList<QByteArray> Jobs;
    // Counts closings over the device's whole life. Clearing Jobs between cases leaves it alone,
    // so the expected value grows from case to case.
    int Fechados = 0;
};

// Gives the dialog two products to find and swaps its printer for a recording device, so a test
// can read back the exact bytes and the printer names asked for.
class TEtiquetasArgoxTest : public TBancoCadastrosProdutos {
protected:
    TEtiquetasArgoxTest() {
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7890001")},
                                             {QStringLiteral("adescricao"), QStringLiteral("MARTELO UNHA 27MM")},
                                             {QStringLiteral("nprecovenda"), 29.9}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("7890002")},
                                             {QStringLiteral("adescricao"), QStringLiteral("PREGO")},
                                             {QStringLiteral("nprecovenda"), 0.5}});
        // Created before the hook is set, since the hook hands out this one device on each call.
        // Jobs from several dialogs in the same test therefore pile up in one list.
        FDispositivo = std::make_shared<TDispositivoGravado>();
        // CriarDispositivo is static and outlives the fixture, while the lambda captures this. The
        // destructor has to reset it, or a later dialog would call into a destroyed object.
        TfrmDlgEtiquetasArgox214::CriarDispositivo = [this](const QString& Impressora) -> IPrintingDevicePtr {
            Impressoras << Impressora;
            return FDispositivo;
        };
    }
    ~TEtiquetasArgoxTest() override {
        TfrmDlgEtiquetasArgox214::CriarDispositivo = nullptr;
        LiberarLocalConfig();
    }
    // The file is written first and the configuration released after it. The layout test changes
    // the text between dialogs and relies on the next one seeing the new settings.
    void Estacao(const char* Texto) {
        QdTeste::GravarArquivo(ArquivoConfig, QByteArray(Texto));
        LiberarLocalConfig();
    }
    // R counts from 0. The cells are changed in place, so the dialog must already have created an
    // item in both columns; item() returns null for a cell without one.
    void Linha(TfrmDlgEtiquetasArgox214& D, int R, const char* Codigo, const char* Qtde) {
        D.sgdEtiquetas->item(R, TfrmDlgEtiquetasArgox214::ColCodigo)->setText(QLatin1String(Codigo));
        D.sgdEtiquetas->item(R, TfrmDlgEtiquetasArgox214::ColQtde)->setText(QLatin1String(Qtde));
    }

    std::shared_ptr<TDispositivoGravado> FDispositivo;
    QStringList Impressoras;
};

}  // namespace tst_fmDlgEtiquetasArgox214_impl

using namespace tst_fmDlgEtiquetasArgox214_impl;

TEST_F(TEtiquetasArgoxTest, AnUnknownCodeIsMarkedAndNothingIsPrinted) {
    TFormPtr<TfrmDlgEtiquetasArgox214> d(TForm::Create<TfrmDlgEtiquetasArgox214>());
    Linha(*d, 0, "0001", "1");
    // Rows 1 and 2 stay blank, so the check has to go past empty rows to reach this code.
    Linha(*d, 3, "9999", "1");
    d->btnImprimirClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Existem códigos inexistentes. Confira"));
    EXPECT_EQ(d->sgdEtiquetas->item(3, TfrmDlgEtiquetasArgox214::ColCodigo)->text(), QStringLiteral("* E R R O *"));
    EXPECT_EQ(d->sgdEtiquetas->item(0, TfrmDlgEtiquetasArgox214::ColCodigo)->text(), QStringLiteral("0001"));
    // Row 0 holds a valid code and still produced no job: all the codes are checked before the
    // device is opened.
    EXPECT_TRUE(FDispositivo->Jobs.isEmpty());
    // Left as it was, the mark is refused again.
    d->btnImprimirClick();
    EXPECT_TRUE(FDispositivo->Jobs.isEmpty());
}

// Every printed row a whole job of its own, all on one opening of the station's printer, in its layout.
TEST_F(TEtiquetasArgoxTest, RowsPrintInTheStationsLayoutOnOneOpeningOfItsPrinter) {
    const struct {
        const char* Caso;
        const char* Estacao;
        const char* Fim;       // how the row's job ends
        const char* Empresa;   // how the company shows
    } casos[] = {
        {"PPLA by default", "[ImpressoraEtiquetaCodBarra]\r\nNome_Imp_Padrao=Argox\r\n", "Q0002\r\nE\r\n",
         "1911A0600820000FERRAGENS TESTE\r\n"},
        {"PPLB by setting", "[ImpressoraEtiquetaCodBarra]\r\nNome_Imp_Padrao=Argox\r\n[Etiquetas]\r\nModelo=1\r\n",
         "P2\r\n", "A70,20,0,1,1,1,N,\"FERRAGENS TESTE\"\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Estacao(c.Estacao);
        // The device and the printer list are shared by both cases, so what the previous case
        // recorded is dropped here.
        FDispositivo->Jobs.clear();
        Impressoras.clear();
        TFormPtr<TfrmDlgEtiquetasArgox214> d(TForm::Create<TfrmDlgEtiquetasArgox214>());
        // This quantity is what the Fim text shows: "2" comes out as Q0002 in the first case and
        // as P2 in the second.
        Linha(*d, 0, "0001", "2");
        Linha(*d, 1, "0002", "0");  // skipped without a word
        Linha(*d, 4, "0002", "1");
        d->btnImprimirClick();
        // Comparing the whole list checks two things at once: the name comes from Nome_Imp_Padrao,
        // and the device is requested once per print, not once per row.
        EXPECT_EQ(Impressoras, QStringList{QStringLiteral("Argox")});
        // An ASSERT, because the next line indexes the list and must not run on an empty one.
        ASSERT_EQ(FDispositivo->Jobs.size(), 1);
        const QByteArray job = FDispositivo->Jobs[0];
        EXPECT_TRUE(job.contains(c.Empresa)) << job.toStdString();
        EXPECT_TRUE(job.contains("7890001"));
        EXPECT_TRUE(job.contains("7890002"));
        // The first row's job, then the fifth's with one copy.
        EXPECT_TRUE(job.contains(QByteArray(c.Fim))) << job.toStdString();
        // indexOf gives -1 for missing text, which would count as coming first. The two contains
        // checks above rule that out.
        EXPECT_EQ(job.indexOf("7890001") < job.indexOf("7890002"), true);
        // The pointer difference is the case's index, which works because c is a reference into
        // casos. The first case expects 1 closing, the second 2.
        EXPECT_EQ(FDispositivo->Fechados, int(&c - casos) + 1);
    }
}

TEST_F(TEtiquetasArgoxTest, ClearEmptiesTheCodesAndSetsEveryQuantityToOne) {
    TFormPtr<TfrmDlgEtiquetasArgox214> d(TForm::Create<TfrmDlgEtiquetasArgox214>());
    Linha(*d, 0, "0001", "2");
    Linha(*d, 9, "0002", "0");
    // Taken before clearing, so the picture shows the filled rows.
    FotografarWidget(*d, QStringLiteral("fmDlgEtiquetasArgox214"));
    d->btnLimparClick();
    for (int r = 0; r < TfrmDlgEtiquetasArgox214::Linhas; ++r) {
        // The item column keeps its numbering from 1 through the clearing: row 0 shows "1".
        EXPECT_EQ(d->sgdEtiquetas->item(r, TfrmDlgEtiquetasArgox214::ColItem)->text(), QString::number(r + 1));
        EXPECT_TRUE(d->sgdEtiquetas->item(r, TfrmDlgEtiquetasArgox214::ColCodigo)->text().isEmpty());
        EXPECT_EQ(d->sgdEtiquetas->item(r, TfrmDlgEtiquetasArgox214::ColQtde)->text(), QStringLiteral("1"));
    }
}
