// The fixture of the product registry's screens and reports: the business
// objects' fixture (company "1", its sectors, a logged-on user, notes) plus
// the reports read back from their PDF and scripted boxes.
#pragma once

#include "../../qd_cadastros_produtos/tests/BancoProdutosCadastro.h"

#include <QdTelas.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <ztButton.h>

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

// A button of a dialog base, by its name.
inline TztButton* Botao(QWidget& Form, const char* Nome) { return Form.findChild<TztButton*>(QLatin1String(Nome)); }

class TBancoCadastrosProdutos : public TBancoProdutosCadastro {
protected:
    ~TBancoCadastrosProdutos() override { QRSetPreviewInterface(nullptr); }

    // The logged-on user (7) gets every right on Programa.
    void Permitir(const char* Programa) {
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (7, :p, 'T', 'T', 'T', 'T', 'T', 'T')"),
                 {{QStringLiteral("p"), QString::fromLatin1(Programa)}});
        Logar(7);
    }

    // The report the preview would show, prepared and read back from its PDF.
    QString TextoDoPdf(TQuickRep& Relatorio) {
        const QString pdf = Pasta.Arquivo(QStringLiteral("relatorio.pdf"));
        Relatorio.ExportToPdf(pdf);
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        texto.waitForFinished(60000);
        return QString::fromUtf8(texto.readAllStandardOutput());
    }
    // Runs Abrir with the preview caught: the text of each report it previews.
    QStringList Previstos(const std::function<void()>& Abrir) {
        QStringList textos;
        QRSetPreviewInterface([&](TQuickRep& R, bool) { textos << TextoDoPdf(R); });
        Abrir();
        QRSetPreviewInterface(nullptr);
        return textos;
    }

    // Each word of a report's PDF with its top left corner in millimetres
    // from the page's, as pdftotext's bounding boxes give them.
    struct TPalavra {
        QString Texto;
        double X, Y;
        int Pagina;  // from 1
    };
    QList<TPalavra> PalavrasDoPdf(TQuickRep& Relatorio) {
        const QString pdf = Pasta.Arquivo(QStringLiteral("palavras.pdf"));
        Relatorio.ExportToPdf(pdf);
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        texto.waitForFinished(60000);
        const QStringList paginas = QString::fromUtf8(texto.readAllStandardOutput()).split(QStringLiteral("<page "));
        QList<TPalavra> palavras;
        static const QRegularExpression palavra(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        constexpr double MmPorPonto = 25.4 / 72;
        for (int pg = 1; pg < paginas.size(); ++pg)
            for (auto m = palavra.globalMatch(paginas[pg]); m.hasNext();) {
                const auto p = m.next();
                palavras.append({p.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                                 p.captured(1).toDouble() * MmPorPonto, p.captured(2).toDouble() * MmPorPonto, pg});
            }
        return palavras;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
};
