// The fixture of the product registry's screens and reports: the documents'
// fixture (company "1" with its settings as Config, products and their stock
// written behind the objects' back) plus the company row the report header
// reads, stock sectors, a logged-on user, notes and scripted boxes.
#pragma once

#include "../../qd_documentos/tests/BancoDocumentos.h"

#include <QdTelas.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <dmEmpresas.h>
#include <ztButton.h>

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

// A button of a dialog base, by its name.
inline TztButton* Botao(QWidget& Form, const char* Nome) { return Form.findChild<TztButton*>(QLatin1String(Nome)); }

class TBancoCadastrosProdutos : public TBancoDocumentos {
protected:
    TBancoCadastrosProdutos() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, crt) values ('1', "
                                "'FERRAGENS TESTE LTDA', 'FERRAGENS TESTE', '11222333000181', '1')"));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
        for (const auto& [id, nome] : {std::pair{1, "LOJA"}, std::pair{2, "DEPOSITO"}, std::pair{1000, "TRANSITO"},
                                       std::pair{1001, "DISP VDA"}, std::pair{1002, "AVARIADOS"}, std::pair{7, "VITRINE"}})
            Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (:i, :n, '1')"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromLatin1(nome)}});
        NovoUsuario(7, QStringLiteral("OPERADOR"));
        Logar(7);
    }
    ~TBancoCadastrosProdutos() override {
        QRSetPreviewInterface(nullptr);
        EmpresaAtual = nullptr;
    }

    // A note header written directly; Outros adds or overrides columns.
    void NovaNota(int Id, const char* Tipo, int TipoNotaId, const QDateTime& Data, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("notas"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("tipo"), QLatin1String(Tipo)},
                   {QStringLiteral("tipo_nota_id"), TipoNotaId},
                   {QStringLiteral("astatus"), QStringLiteral("E")},
                   {QStringLiteral("fin_nfe"), QStringLiteral("1")},
                   {QString::fromLatin1(*Tipo == 'E' ? "dentsaid" : "dvenda"), Data},
                   {QStringLiteral("documento"), QString::number(Id)}},
                  Outros);
    }
    void NovoTipoNota(int Id, const char* Tipo) {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (:i, :t, :t)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("t"), QLatin1String(Tipo)}});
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

    std::unique_ptr<TEmpresas> FEmpresas;
    QdTeste::TCaixasRoteirizadas Caixas;
};
