// qd-danfe: the DANFE program of the station's settings on platforms without
// UniDANFE. It takes UniDANFE's argument tokens:
//   a=<nfeProc or NFC-e file>  [n=<nfeProc file>: a= is then a correction letter's procEventoNFe]
//   p=<copies>  v=<1: preview>  i=<printer; "selecionar": choose in the preview>
//   au=, e=, iex=  accepted and not used (auxiliary XML, e-mail)
// A <key>-ret-DPEC.xml beside the note's file marks a DANFE printed in EPEC contingency.
// and pdf=<file> to write a PDF instead of previewing or printing.
#include "DanfeDados.h"
#include "DanfeRelatorios.h"

#include <System.h>

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <map>
#include <memory>

namespace main_impl {

void Escrever(std::FILE* Saida, const QString& Texto) { std::fputs(qUtf8Printable(Texto + QLatin1Char('\n')), Saida); }

std::unique_ptr<TQuickRep> MontarRelatorio(const std::map<QString, QString>& Opcoes) {
    const QString a = Opcoes.at(QStringLiteral("a"));
    if (const auto n = Opcoes.find(QStringLiteral("n")); n != Opcoes.end())
        return std::make_unique<TqrCartaCorrecao>(LerCartaCorrecao(LerArquivoXml(a)), LerArquivoNotaDANFE(n->second));
    const TDanfeNota nota = LerArquivoNotaDANFE(a);
    if (nota.Modelo == QLatin1String("65")) return std::make_unique<TqrDANFCe>(nota);
    return std::make_unique<TqrDANFE>(nota);
}

int Executar(const std::map<QString, QString>& Opcoes) {
    auto valor = [&](const char* Nome) {
        const auto i = Opcoes.find(QLatin1String(Nome));
        return i == Opcoes.end() ? QString() : i->second;
    };
    std::unique_ptr<TQuickRep> relatorio = MontarRelatorio(Opcoes);
    if (const QString pdf = valor("pdf"); !pdf.isEmpty()) {
        relatorio->ExportToPdf(pdf);
        return 0;
    }
    const QString impressora = valor("i");
    if (valor("v").toInt() != 0 || impressora.compare(QLatin1String("selecionar"), Qt::CaseInsensitive) == 0) {
        relatorio->PreviewModal();
        return 0;
    }
    relatorio->PrinterSettings.PrinterName = impressora;
    const int copias = qMax(1, valor("p").toInt());
    for (int i = 0; i < copias; ++i) relatorio->Print();
    return 0;
}

}  // namespace main_impl

int main(int argc, char** argv) {
    using namespace main_impl;
    QApplication app(argc, argv);
    std::map<QString, QString> opcoes;
    const QStringList conhecidos{"a", "n", "p", "v", "i", "au", "e", "iex", "pdf"};
    for (const QString& arg : app.arguments().mid(1)) {
        const qsizetype igual = arg.indexOf(QLatin1Char('='));
        const QString nome = arg.left(igual);
        if (igual < 0 || !conhecidos.contains(nome)) {
            Escrever(stderr, QStringLiteral("qd-danfe: argumento desconhecido: %1").arg(arg));
            return 2;
        }
        QString v = arg.mid(igual + 1);
        // Quoted as on a Windows command line.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
        opcoes[nome] = v;
    }
    if (!opcoes.contains(QStringLiteral("a"))) {
        Escrever(stderr, QStringLiteral("qd-danfe: informe o arquivo XML da nota com a=<arquivo>"));
        return 2;
    }
    try {
        return Executar(opcoes);
    } catch (const Exception& e) {
        Escrever(stderr, QStringLiteral("qd-danfe: ") + e.Message());
        return 1;
    }
}
