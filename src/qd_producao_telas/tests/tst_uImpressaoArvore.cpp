// "&Impressão" of the cost and time queries: the tree of the tab printed on
// the printer chosen, here a PDF read back: the screen's title, the tab's
// label, the column titles and every shown node, children below their
// parents; a cancelled choice prints nothing.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <Servicos.h>
#include <fmConCustosProducao.h>
#include <fmConTemposProducao.h>

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_uImpressaoArvore_impl {

// The printer dialog answered from the test: OK sends the pages to a PDF.
class TImpressoraPdf : public IPrintDialogs {
public:
    explicit TImpressoraPdf(QString Arquivo) : FArquivo(std::move(Arquivo)) { FAnterior = TServicos::SetImpressao(this); }
    ~TImpressoraPdf() override { TServicos::SetImpressao(FAnterior); }
    bool EscolherImpressora(QPrinter& P) override {
        ++Escolhas;
        if (!Confirmar) return false;
        P.setOutputFormat(QPrinter::PdfFormat);
        P.setOutputFileName(FArquivo);
        return true;
    }
    QStringList Impressoras() override { return {QStringLiteral("PDF")}; }
    QString ImpressoraPadrao() override { return QStringLiteral("PDF"); }

    bool Confirmar = true;
    int Escolhas = 0;

private:
    QString FArquivo;
    IPrintDialogs* FAnterior = nullptr;
};

class TImpressaoArvoreTest : public TTelasProducao {
protected:
    TImpressaoArvoreTest() : Impressora(Pasta.Arquivo(QStringLiteral("arvore.pdf"))) {
        Executar(QStringLiteral("update produtos set nprecocompra_nf = iif(acodproduto = '2001', 1.5, 10) where "
                                "acodproduto in ('2001', '2002')"));
        Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                                "values (2, 'CONFERIR', 1, 1, 90, 'MIN', 2)"));
        Gravar();
    }
    template <class T>
    void Consultar(TFormPtr<T>& F) {
        F.reset(TForm::Create<T>());
        F->show();
        F->edtCodProduto->SetText(QStringLiteral("1000"));
        F->edtCodProdutoExit();
        F->edtQtdeComp->SetAsInteger(10);
        F->btnPesquisarClick();
    }
    // The PDF's lines, spaces squeezed.
    QStringList Impresso() {
        QStringList linhas;
        for (const QString& l : QdTeste::TextoDoPdf(Pasta.Arquivo(QStringLiteral("arvore.pdf"))).split(u'\n'))
            if (const QString s = l.simplified(); !s.isEmpty()) linhas << s;
        return linhas;
    }

    QdTeste::TPastaTemporaria Pasta;
    TImpressoraPdf Impressora;
    TFormPtr<TfrmConCustosProducao> custos;
    TFormPtr<TfrmConTemposProducao> tempos;
};

int Linha(const QStringList& Linhas, const QString& Inicio) {
    for (int i = 0; i < Linhas.size(); ++i)
        if (Linhas[i].startsWith(Inicio)) return i;
    return -1;
}

TEST_F(TImpressaoArvoreTest, EachTreePrintsAsShown) {
    Consultar(custos);
    Consultar(tempos);
    custos->btnExpadirArvoreProcessos->click();
    const struct {
        const char* Caso;
        QPushButton* Botao;
        QString Titulo, Detalhe, Colunas;
        // Each node's line, in the order printed.
        QStringList Nos;
    } casos[] = {
        {"composicao", custos->btnImpressaoComposicao, QStringLiteral("Custo de Composição e processos de produção"),
         custos->lblDetalhesProd->text(), QString::fromUtf8("Código Descrição Qtde Un Valor Unitário Custo Estoque"),
         {QStringLiteral("1000 (Árvore da Composição)"), QStringLiteral("2001"), QStringLiteral("2002")}},
        {"processos do custo", custos->btnImpressaoProcessos,
         QStringLiteral("Custo de Composição e processos de produção"), custos->lblDetalhesProces->text(),
         QStringLiteral("Processos x Etapas Recurso Qtde Un Valor Unitario Custo"),
         {QStringLiteral("LP: 00001 (Árvore de Processos)"), QStringLiteral("MONTAGEM 1,00 UN 0,00 600,00"),
          QStringLiteral("MONTAR MONTADOR 300,00 MIN"), QStringLiteral("CONFERIR MONTADOR 900,00 MIN")}},
        // The time query's process nodes stay closed: only the root's children print.
        {"processos do tempo", tempos->btnImpressaoProcessos, QStringLiteral("Tempos de produção"),
         tempos->lblDetalhesProces->text(), QStringLiteral("Processos x Etapas Recurso Qtde Un Valor Unitario Custo"),
         {QStringLiteral("LP: 00001 (Árvore de Processos)"), QStringLiteral("MONTAGEM 1,00 UN 0,00 600,00")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QFile::remove(Pasta.Arquivo(QStringLiteral("arvore.pdf")));
        c.Botao->click();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        const QStringList l = Impresso();
        ASSERT_FALSE(l.isEmpty());
        EXPECT_TRUE(l[0].startsWith(c.Titulo)) << l[0].toStdString();
        EXPECT_EQ(l.value(1), c.Detalhe.simplified());
        EXPECT_EQ(l.value(2), c.Colunas);
        int anterior = 2;
        for (const QString& no : c.Nos) {
            const int i = Linha(l, no);
            EXPECT_GT(i, anterior) << no.toStdString() << '\n' << l.join(u'\n').toStdString();
            anterior = i;
        }
        EXPECT_EQ(l.size(), 3 + c.Nos.size() + 1) << l.join(u'\n').toStdString();  // the page number last
        EXPECT_EQ(l.last(), QStringLiteral("Página 1"));
    }
    EXPECT_EQ(Linha(Impresso(), QStringLiteral("MONTAR")), -1);
}

TEST_F(TImpressaoArvoreTest, CancelledChoicePrintsNothing) {
    Consultar(custos);
    Impressora.Confirmar = false;
    custos->btnImpressaoProcessos->click();
    EXPECT_EQ(Impressora.Escolhas, 1);
    EXPECT_FALSE(QFile::exists(Pasta.Arquivo(QStringLiteral("arvore.pdf"))));
}

}  // namespace tst_uImpressaoArvore_impl
