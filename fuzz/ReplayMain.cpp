// The main of a fuzz target outside the fuzz build: runs every file of the
// folders and files named on the command line through the target once, in
// name order, so the seed corpus and the crashes kept as regression cases
// are checked by every ctest run. An empty corpus is an error: a target that
// reads nothing checks nothing.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho);

int main(int argc, char** argv) {
    QStringList arquivos;
    for (int i = 1; i < argc; ++i) {
        const QString nome = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(nome).isDir()) {
            QDirIterator it(nome, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) arquivos << it.next();
        } else {
            arquivos << nome;
        }
    }
    arquivos.sort();
    if (arquivos.isEmpty()) {
        std::fprintf(stderr, "nenhum arquivo de entrada\n");
        return 2;
    }
    for (const QString& nome : arquivos) {
        QFile f(nome);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "não foi possível ler %s\n", qPrintable(nome));
            return 2;
        }
        const QByteArray dados = f.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(QFileInfo(nome).fileName()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dados.constData()), size_t(dados.size()));
    }
    std::fprintf(stderr, "%lld entradas lidas\n", static_cast<long long>(arquivos.size()));
    return 0;
}
