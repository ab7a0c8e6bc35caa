#include "uLoteEstoque.h"

#include <dmEmpresas.h>

#include <algorithm>
#include <exception>
#include <numeric>
#include <tuple>
#include <utility>

void TLoteEstoque::Adicionar(const QString& Produto, const QString& Empresa, int Setor, TPostagem Postagem) {
    FLinhas.append({{Produto, Empresa, Setor}, std::move(Postagem)});
}

void TLoteEstoque::Adicionar(const QString& Produto, int Setor, TPostagem Postagem) {
    Adicionar(Produto, CodigoEmpresaAtual(), Setor, std::move(Postagem));
}

QList<qsizetype> TLoteEstoque::Ordem(const QList<TChave>& Chaves) {
    QList<qsizetype> ordem(Chaves.size());
    std::iota(ordem.begin(), ordem.end(), qsizetype(0));
    // The codes as the rows hold them: a code read from a fixed-width column
    // is the same row as the typed one.
    const auto chave = [&](qsizetype I) {
        const TChave& c = Chaves[I];
        return std::make_tuple(QStringView(c.Produto).trimmed(), QStringView(c.Empresa).trimmed(), c.Setor);
    };
    std::stable_sort(ordem.begin(), ordem.end(), [&](qsizetype A, qsizetype B) { return chave(A) < chave(B); });
    return ordem;
}

void TLoteEstoque::Aplicar() {
    const QList<TLinha> linhas = std::exchange(FLinhas, {});
    QList<TChave> chaves;
    chaves.reserve(linhas.size());
    for (const TLinha& l : linhas) chaves.append(l.Chave);
    // After a failure only the earlier lines of the document still run: one
    // of them may fail too, and that one is what the document's order would
    // have refused first. Their postings do not depend on the failed line's
    // (other rows), and the caller rolls the whole save back.
    std::exception_ptr falha;
    qsizetype linhaDaFalha = linhas.size();
    for (const qsizetype i : Ordem(chaves)) {
        if (i > linhaDaFalha) continue;
        try {
            linhas[i].Postagem();
        } catch (...) {
            falha = std::current_exception();
            linhaDaFalha = i;
        }
    }
    if (falha) std::rethrow_exception(falha);
}
