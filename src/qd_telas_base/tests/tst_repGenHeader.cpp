#include "BancoRelatorios.h"

#include <repGenHeader.h>

#include <Forms.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

namespace tst_repGenHeader_impl {

// The header over the colours table: every page shows the company header
// and the footer.
class TRelCores : public TqrGenHeader {
public:
    TRelCores() {
        SetTitulo(QStringLiteral("RELAÇÃO DE CORES"));
        SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        qryDados.SQL().SetText(QStringLiteral("select acodigo, adescricao from cores order by acodigo"));
    }
};

// Looks only at the first band of the first page, which is where these reports print the company
// header. The pointer returned points into R, so R has to be kept in a variable while the item is
// in use.
class TqrGenHeaderTest : public TBancoRelatorios {
protected:
    // The header band's item whose text starts with Inicio (null: none).
    static const TQRPrimitive* Item(const TQRPreparedReport& R, const QString& Inicio) {
        for (const TQRPrimitive& i : R.Pages.at(0).Bands.at(0).Items)
            if (i.Kind == TQRPrimitiveKind::Text && i.Text.startsWith(Inicio)) return &i;
        return nullptr;
    }
};

}  // namespace tst_repGenHeader_impl

using namespace tst_repGenHeader_impl;

TEST_F(TqrGenHeaderTest, CompanyHeaderMatchesGolden) {
    TRelCores rel;
    const TQRPreparedReport r = rel.Prepare();
    ASSERT_EQ(r.PageCount(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("cabecalho_empresa.txt"), r.DumpText().toUtf8()));
}

// The settings and the company's data decide what the header says and where
// its texts start.
TEST_F(TqrGenHeaderTest, HeaderFollowsTheSettingsTheLogoAndTheAddress) {
    struct TCaso {
        const char* Nome;
        bool Logo, Email, CNPJ, Razao;
        const char* Bairro;
        const char* Titulo;
        const char* Endereco;
        qreal Esquerda;  // of the company's texts
    };
    // The corporate name replaces the trade name, and the CNPJ is added after a dash, each by its
    // own setting. A district made of spaces counts as empty and takes its comma with it. Without
    // a logo the texts move from 96 to 0, into the room the picture would have taken.
    const TCaso casos[] = {
        {"plain", true, false, false, false, "CENTRO", "LOJA EXEMPLO", "RUA DAS FLORES, 100, CENTRO, FORTALEZA, CE",
         96},
        {"e-mail", true, true, false, false, "CENTRO", "LOJA EXEMPLO", "RUA DAS FLORES, 100, CENTRO, FORTALEZA, CE",
         96},
        {"corporate name and CNPJ", true, false, true, true, "CENTRO",
         "LOJA EXEMPLO COMERCIO LTDA - 11.222.333/0001-81", "RUA DAS FLORES, 100, CENTRO, FORTALEZA, CE", 96},
        {"CNPJ alone", true, false, true, false, "CENTRO", "LOJA EXEMPLO - 11.222.333/0001-81",
         "RUA DAS FLORES, 100, CENTRO, FORTALEZA, CE", 96},
        {"blank district", true, false, false, false, "  ", "LOJA EXEMPLO", "RUA DAS FLORES, 100, FORTALEZA, CE", 96},
        {"no logo", false, false, false, false, "CENTRO", "LOJA EXEMPLO", "RUA DAS FLORES, 100, CENTRO, FORTALEZA, CE",
         0},
        {"no logo, e-mail", false, true, false, false, "CENTRO", "LOJA EXEMPLO",
         "RUA DAS FLORES, 100, CENTRO, FORTALEZA, CE", 0},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // An invalid QVariant writes null to glogotipo, which is how a company without a logo is
        // set up. The row is shared by the cases, so both columns are written again for each one.
        Executar(QStringLiteral("update cademp set abairro = :b, glogotipo = :l"),
                 {{QStringLiteral("b"), QString::fromLatin1(c.Bairro)},
                  {QStringLiteral("l"), c.Logo ? QVariant(Logo()) : QVariant()}});
        AjustesRelatorio(c.Email, c.CNPJ, c.Razao);
        // Comes after the update and before the report is built, so that the header is made from
        // this case's company data.
        AbrirEmpresa();
        TRelCores rel;
        // Twice: a second run must not move the texts again.
        rel.Prepare();
        const TQRPreparedReport r = rel.Prepare();
        // The first 12 characters are just "LOJA EXEMPLO", common to all the cases. A wrong ending
        // is then found and reported as a text difference instead of as a missing item.
        const TQRPrimitive* nome = Item(r, QString::fromLatin1(c.Titulo).left(12));
        ASSERT_NE(nome, nullptr);
        EXPECT_EQ(nome->Text, QString::fromLatin1(c.Titulo));
        EXPECT_DOUBLE_EQ(nome->Rect.x(), c.Esquerda);
        const TQRPrimitive* endereco = Item(r, QStringLiteral("RUA"));
        ASSERT_NE(endereco, nullptr);
        EXPECT_EQ(endereco->Text, QString::fromLatin1(c.Endereco));
        EXPECT_DOUBLE_EQ(endereco->Rect.x(), c.Esquerda);
        const TQRPrimitive* fone = Item(r, QStringLiteral("Fone:"));
        const TQRPrimitive* numero = Item(r, QStringLiteral("(85) 3333-4444"));
        // Both pointers are used below, so a missing label or number has to end the test here.
        ASSERT_TRUE(fone && numero);
        EXPECT_DOUBLE_EQ(fone->Rect.x(), c.Esquerda);
        EXPECT_GT(numero->Rect.x(), fone->Rect.right());  // side by side, not over each other
        EXPECT_DOUBLE_EQ(numero->Rect.y(), fone->Rect.y());
        const TQRPrimitive* email = Item(r, QStringLiteral("contato@"));
        // The item must be there exactly when the setting is on; an e-mail printed with the
        // setting off fails too.
        EXPECT_EQ(email != nullptr, c.Email);
        if (email) {
            EXPECT_DOUBLE_EQ(email->Rect.x(), c.Esquerda);
        }
        bool temLogo = false;
        for (const TQRPrimitive& i : r.Pages[0].Bands[0].Items) temLogo |= i.Kind == TQRPrimitiveKind::Image;
        EXPECT_EQ(temLogo, c.Logo);
        // "Data/Hora:" ends 3 pixels before the date and time.
        const TQRPrimitive* rotulo = Item(r, QStringLiteral("Data/Hora:"));
        const TQRPrimitive* agora = Item(r, QStringLiteral("13/12/2026 10:30:00"));
        ASSERT_TRUE(rotulo && agora);
        EXPECT_DOUBLE_EQ(rotulo->Rect.right() + 3, agora->Rect.left());
    }
}

TEST_F(TqrGenHeaderTest, TextoPeriodoWritesBothEndsAndBlanksForANullOne) {
    struct TCaso {
        QVariant Inicio, Fim;
        const char* Esperado;
    };
    // The 0.75 is a time of day, 18:00. The expected text shows 05/01/2026 alone, so the time part
    // must neither be printed nor move the date.
    const QVariant d1 = QVariant::fromValue(EncodeDate(2026, 1, 5) + 0.75);
    const QVariant d2 = QVariant::fromValue(EncodeDate(2026, 12, 31));
    const TCaso casos[] = {
        {d1, d2, "Período de 05/01/2026 a 31/12/2026"},
        {d1, QVariant(), "Período de 05/01/2026 a ___/___/____"},
        {QVariant(), d2, "Período de ___/___/____ a 31/12/2026"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Esperado);
        EXPECT_EQ(TqrGenHeader::TextoPeriodo(c.Inicio, c.Fim), QString::fromUtf8(c.Esperado));
    }
}

// A query that fails is shown as a warning and the report has no pages; an
// empty one prints nothing either.
TEST_F(TqrGenHeaderTest, DataThatCannotBeReadIsAWarningAndNoPages) {
    QdTeste::TCaixasRoteirizadas caixas;
    TRelCores rel;
    rel.qryDados.SQL().SetText(QStringLiteral("select nada from tabela_que_nao_existe"));
    EXPECT_EQ(rel.Prepare().PageCount(), 0);
    // One box exactly: the failure must be told once, not once for each attempt to read the data.
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Ultima().Titulo, QStringLiteral("Aviso"));
    // The comparison ignores case because Firebird turns unquoted names into upper case, while the
    // SQL above has the table in lower case.
    EXPECT_TRUE(caixas.Ultima().Texto.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"), Qt::CaseInsensitive));
    // Forgets the first warning, so that the empty list checked at the end speaks for the second
    // query alone.
    caixas.Limpar();
    // Valid SQL that finds no row: zero pages again, but this time without a warning.
    rel.qryDados.SQL().SetText(QStringLiteral("select acodigo from cores where acodigo < 0"));
    EXPECT_EQ(rel.Prepare().PageCount(), 0);
    EXPECT_TRUE(caixas.Caixas().isEmpty());
}

// The report's read-only transaction ends when the preview closes.
TEST_F(TqrGenHeaderTest, PreviewClosingCommitsTheReadOnlyTransaction) {
    TRelCores rel;
    bool mostrou = false;
    // Takes the place of the preview window and runs inside PreviewModal. It prepares the report
    // as a preview would, sees the transaction open, and then calls AfterPreview to play the
    // closing of the window. The ASSERT leaves only the lambda, so the checks after PreviewModal
    // still run.
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool Modal) {
        mostrou = Modal;
        ASSERT_GT(Relatorio.Prepare().PageCount(), 0);
        EXPECT_TRUE(rel.IBTransactionRO.Active());
        Relatorio.AfterPreview();
    });
    rel.PreviewModal();
    // The lambda holds references to rel and mostrou, so it is taken out before they go out of
    // scope.
    QRSetPreviewInterface(nullptr);
    // True only if the interface was called, and called as modal.
    EXPECT_TRUE(mostrou);
    EXPECT_FALSE(rel.IBTransactionRO.Active());
    EXPECT_FALSE(rel.qryDados.Active());
}

// The export offers the rows of qryDados in the format chooser; a query that
// fails is a warning instead.
TEST_F(TqrGenHeaderTest, ExportarDadosOffersTheRowsOrWarns) {
    QdTeste::TCaixasRoteirizadas caixas;
    QdTeste::TModalRoteirizado modal;
    QString titulo;
    // Answers the format chooser with Cancel after noting its title, so the test goes as far as
    // the offer and no file is written.
    modal.Esperar([&](TForm& F) {
        titulo = F.windowTitle();
        return int(mrCancel);
    });
    TRelCores rel;
    rel.ExportarDados();
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(titulo, QStringLiteral("Exportar o Resultado da Pesquisa"));
    EXPECT_TRUE(rel.qryDados.Active());
    EXPECT_TRUE(caixas.Caixas().isEmpty());
    // The cancelled export left the query open, as checked above. It is closed so that the next
    // call has to open the new SQL and meets the error.
    rel.qryDados.Close();
    rel.qryDados.SQL().SetText(QStringLiteral("select nada from tabela_que_nao_existe"));
    rel.ExportarDados();
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Ultima().Titulo, QStringLiteral("Aviso"));
}
