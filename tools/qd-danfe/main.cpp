// qd-danfe: the DANFE program of the station's settings on platforms without
// UniDANFE. It takes UniDANFE's argument tokens (see Uso below); a
// <key>-ret-DPEC.xml beside the note's file marks a DANFE printed in EPEC
// contingency.
#include "DanfeDados.h"
#include "DanfeRelatorios.h"

#include <System.h>

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace main_impl {

void Escrever(std::FILE* Saida, const QString& Texto) { std::fputs(qUtf8Printable(Texto + QLatin1Char('\n')), Saida); }

const char Uso[] =
    "Uso: qd-danfe a=<arquivo> [opções]\n"
    "Imprime, visualiza ou grava em PDF o DANFE de uma NF-e ou NFC-e autorizada (nfeProc),\n"
    "ou a Carta de Correção de uma nota.\n"
    "\n"
    "  a=<arquivo>    XML da nota (nfeProc); com n=, o XML da Carta de Correção (procEventoNFe)\n"
    "  n=<arquivo>    XML da nota (nfeProc) da Carta de Correção informada em a=\n"
    "  pdf=<arquivo>  grava o PDF nesse arquivo em vez de imprimir; não precisa de tela\n"
    "  v=1            visualiza antes de imprimir\n"
    "  i=<impressora> imprime nessa impressora; i=selecionar escolhe na visualização\n"
    "  p=<cópias>     número de cópias impressas (padrão 1)\n"
    "  au=, e=, iex=  aceitos como no UniDANFE e não usados\n"
    "  --help         mostra esta ajuda\n"
    "\n"
    "Um arquivo <chave>-ret-DPEC.xml ao lado da nota traz a autorização do EPEC (contingência).\n"
    "Saída: 0 feito, 1 erro na nota ou na impressão, 2 argumentos inválidos.\n";

bool PedeVisualizacao(const std::map<QString, QString>& Opcoes) {
    const auto v = Opcoes.find(QStringLiteral("v"));
    const auto i = Opcoes.find(QStringLiteral("i"));
    return (v != Opcoes.end() && v->second.toInt() != 0) ||
           (i != Opcoes.end() && i->second.compare(QLatin1String("selecionar"), Qt::CaseInsensitive) == 0);
}

// A PDF needs no screen, nor does a printer: without one (or when only a
// PDF is asked for) the offscreen platform stands in, unless the caller
// chose a platform. A preview without a screen would wait for a window
// nobody sees: false then.
bool PrepararPlataforma(const std::map<QString, QString>& Opcoes) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    const auto pdf = Opcoes.find(QStringLiteral("pdf"));
    const bool soPdf = pdf != Opcoes.end() && !pdf->second.isEmpty();
    const bool semTela = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!soPdf && semTela && PedeVisualizacao(Opcoes)) return false;
    if (soPdf || semTela) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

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
    if (PedeVisualizacao(Opcoes)) {
        relatorio->PreviewModal();
        return 0;
    }
    const QString impressora = valor("i");
    relatorio->PrinterSettings.PrinterName = impressora;
    const int copias = qMax(1, valor("p").toInt());
    for (int i = 0; i < copias; ++i) relatorio->Print();
    return 0;
}

}  // namespace main_impl

int main(int argc, char** argv) {
    using namespace main_impl;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Uso, stdout);
            return 0;
        }
    // The arguments are read before the application exists: they decide its platform.
    std::map<QString, QString> opcoes;
    const QStringList conhecidos{"a", "n", "p", "v", "i", "au", "e", "iex", "pdf"};
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const qsizetype igual = arg.indexOf(QLatin1Char('='));
        const QString nome = arg.left(igual);
        if (igual < 0 || !conhecidos.contains(nome)) {
            Escrever(stderr, QStringLiteral("qd-danfe: argumento desconhecido: %1 (qd-danfe --help mostra o uso)").arg(arg));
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
    if (!PrepararPlataforma(opcoes)) {
        Escrever(stderr, QStringLiteral("qd-danfe: não há tela para a visualização (DISPLAY não definido); "
                                        "use pdf=<arquivo> para gravar o DANFE em PDF"));
        return 2;
    }
    QApplication app(argc, argv);
    try {
        return Executar(opcoes);
    } catch (const Exception& e) {
        Escrever(stderr, QStringLiteral("qd-danfe: ") + e.Message());
        return 1;
    }
}
