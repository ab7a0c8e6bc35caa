#include "uEtiquetasPrateleira.h"

#include <Passthru.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uImpressoraRaw.h>

#include <algorithm>

namespace uEtiquetasPrateleira_impl {

IConsultaPtr Produto(const QString& Colunas, const QString& Chave, bool PorReferencia) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select %1 from produtos where %2 = :chave and acodempresa = :e")
                            .arg(Colunas, PorReferencia ? QStringLiteral("areferencia") : QStringLiteral("acodproduto")));
    q->ParamByName(QStringLiteral("chave")).SetAsString(Chave);
    q->ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q;
}

QString Texto(IConsulta& Q, int I) { return VarToStr(Q.Fields()[I].Value()).trimmed(); }

}  // namespace uEtiquetasPrateleira_impl

using namespace uEtiquetasPrateleira_impl;

bool TListaEtiquetasPrateleira::ProdutoExiste(const QString& Chave) const {
    IConsultaPtr q = Produto(QStringLiteral("count(*)"), Chave.trimmed(), FPorReferencia);
    return q->Fields()[0].AsInteger() > 0;
}

bool TListaEtiquetasPrateleira::Lancar(const QString& Chave, int Qtde) {
    const QString chave = Chave.trimmed();
    const auto linha = std::find_if(FItens.begin(), FItens.end(), [&](const TEtiquetaPrateleira& E) {
        return (FPorReferencia ? E.Referencia : E.Codigo) == chave;
    });
    if (linha != FItens.end()) {
        if (Qtde != 0)
            linha->Qtde = Qtde;
        else
            FItens.erase(linha);
        return true;
    }
    if (Qtde == 0) return false;
    TEtiquetaPrateleira e;
    (FPorReferencia ? e.Referencia : e.Codigo) = chave;
    IConsultaPtr q = Produto(QStringLiteral("adescricao, acodproduto, areferencia, alocalizacao"), chave, FPorReferencia);
    if (!q->IsEmpty()) {
        e.Descricao = Texto(*q, 0);
        e.Codigo = Texto(*q, 1);
        e.Referencia = Texto(*q, 2);
        e.Localizacao = Texto(*q, 3);
    }
    e.Qtde = Qtde;
    FItens.append(e);
    return true;
}

void ImprimirEtiquetasPrateleira(const QList<TEtiquetaPrateleira>& Itens, bool MostrarReferencia) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select arazaosocial, afone from cademp where acodemp = :e"));
    q->ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    const QString empresa = q->IsEmpty() ? QString() : Texto(*q, 0);
    const QString fone = q->IsEmpty() ? QString() : Texto(*q, 1);

    TImpressoraRaw& impressora = Printer();
    impressora.BeginDoc();
    try {
        PassthruWrite(QByteArray("\x1b\x40\x1bP\x12\x1b\x32", 7));
        const auto linha = [](const QString& Texto) { PassthruWriteLn(Texto.left(34)); };
        for (const TEtiquetaPrateleira& e : Itens)
            for (int n = 0; n < e.Qtde; ++n) {
                linha(empresa);
                linha(QStringLiteral("LOCAL : ") + e.Localizacao);
                linha(MostrarReferencia ? QStringLiteral("REF.  : ") + e.Referencia
                                        : QStringLiteral("CODIGO: ") + e.Codigo);
                linha(e.Descricao);
                linha(QStringLiteral("FONE  : ") + fone);
                PassthruWriteLn(QString());
            }
        PassthruWrite(QByteArray("\x1b\x32", 2));
    } catch (...) {
        impressora.Abort();
        throw;
    }
    impressora.EndDoc();
}
