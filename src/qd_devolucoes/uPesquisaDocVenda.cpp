#include "uPesquisaDocVenda.h"

#include "uDevolucoesSql.h"

#include <Classes.h>
#include <dmConfig.h>
#include <uAppCoreExcecoes.h>
#include <uCFe.h>

#include <algorithm>
#include <numeric>
#include <memory>

namespace uPesquisaDocVenda {

int AplicarDescontoSubtotalCFe(TDocVenda& Doc, const QByteArray& Xml) {
    int corrigidas = 0;
    try {
        // Read in the layout the receipt was written in: the company may have
        // moved to another since the sale.
        const std::unique_ptr<uCFe::TCFe> cfe =
            uCFe::TCFeFactory::CriarCFe(uCFe::LerVersaoLayout(Xml), QString(), QString(), false);
        TMemoryStream fluxo(Xml);
        cfe->LerXml(fluxo);
        for (int d = 0; d < cfe->det.Count(); ++d) {
            const uCFe::TDetCollectionItem& det = cfe->det.Items(d);
            const Currency rateio = det.prod.vRatDesc;
            if (rateio <= Currency()) continue;
            for (TItemDocVenda& i : Doc.Itens)
                if (i.ItemId == det.nItem && i.Desconto.ToDouble() <= 0.001) {
                    i.Desconto = rateio;
                    ++corrigidas;
                }
        }
    } catch (...) {
        // A receipt that cannot be read leaves the stored values: the return
        // is still possible, only without the subtotal discount.
    }
    return corrigidas;
}

TFormatoFiltro FormatoFiltro(int Campo) {
    switch (Campo) {
    case int(TCampoFiltroItens::Codigo):
        return {10, false};
    case int(TCampoFiltroItens::Referencia):
        return {100, false};
    case int(TCampoFiltroItens::CodBarras):
        return {14, true};
    case int(TCampoFiltroItens::Descricao):
        return {55, false};
    }
    throw uAppCore::EValidationError(QStringLiteral("Campo de pesquisa inválido"));
}

bool AtendeFiltro(const TItemDocVenda& Item, TCampoFiltroItens Campo, const QString& Texto) {
    const QString texto = Texto.trimmed();
    if (texto.isEmpty()) return true;
    const QString* campo = nullptr;
    switch (Campo) {
    case TCampoFiltroItens::Codigo:
        campo = &Item.Produto;
        break;
    case TCampoFiltroItens::Referencia:
        campo = &Item.Referencia;
        break;
    case TCampoFiltroItens::CodBarras:
        campo = &Item.CodBarras;
        break;
    case TCampoFiltroItens::Descricao:
        campo = &Item.Descricao;
        break;
    }
    return campo->contains(texto, Qt::CaseInsensitive);
}

void TOrdemGrade::Clicar(int Coluna) {
    FDecrescente = Coluna == FColuna && !FDecrescente;
    FColuna = Coluna;
}

QList<int> TOrdemGrade::Ordenar(const QList<QVariantList>& Linhas) const {
    QList<int> ordem(Linhas.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    if (FColuna < 0) return ordem;
    const auto valor = [&](int Linha) { return FColuna < Linhas[Linha].size() ? Linhas[Linha][FColuna] : QVariant(); };
    const auto comparar = [](const QVariant& A, const QVariant& B) {
        bool numA = false, numB = false;
        const double a = A.toDouble(&numA), b = B.toDouble(&numB);
        const bool texto = A.typeId() == QMetaType::QString || B.typeId() == QMetaType::QString;
        if (!texto && numA && numB) return a < b ? -1 : (b < a ? 1 : 0);
        return A.toString().compare(B.toString(), Qt::CaseInsensitive);
    };
    std::stable_sort(ordem.begin(), ordem.end(), [&](int A, int B) {
        const int c = comparar(valor(A), valor(B));
        return FDecrescente ? c > 0 : c < 0;
    });
    return ordem;
}

namespace {
const QString ChaveModelo = QStringLiteral("devolucao_venda.pesquisa_modelo_cupom");
const QString ChaveCampoFiltro = QStringLiteral("devolucao_venda.campo_filtro_itens");
}  // namespace

TPreferenciasEstacao TPreferenciasEstacao::Ler(const TLocalConfig& Config) {
    TPreferenciasEstacao p;
    p.ModeloDocumento = Config.LerInteger(ChaveModelo, p.ModeloDocumento);
    p.CampoFiltroItens = Config.LerInteger(ChaveCampoFiltro, p.CampoFiltroItens);
    return p;
}

void TPreferenciasEstacao::Gravar(TLocalConfig& Config) const {
    Config.GravarInteger(ChaveModelo, ModeloDocumento);
    Config.GravarInteger(ChaveCampoFiltro, CampoFiltroItens);
}

std::optional<TFiltroDocVenda> FiltroDaNota(const QString& Modelo, const QString& Chave, int Documento,
                                            const QString& Serie, int Caixa) {
    TFiltroDocVenda f;
    const QString modelo = Modelo.trimmed();
    if (modelo == QLatin1String("59"))
        f.Modelo = TModeloDocVenda::CFe;
    else if (modelo == QLatin1String("65"))
        f.Modelo = TModeloDocVenda::NFCe;
    else if (modelo == QLatin1String("55"))
        f.Modelo = TModeloDocVenda::NFe;
    else if (modelo == QLatin1String("00"))
        f.Modelo = TModeloDocVenda::Romaneio;
    else
        return std::nullopt;
    f.Caixa = Caixa;
    if (f.Modelo != TModeloDocVenda::Romaneio) f.Chave = Chave.trimmed();
    if (f.Chave.isEmpty()) {
        f.Numero = Documento;
        f.Serie = Serie.trimmed();
    }
    return f;
}

QStringList Series(TDBContext Ctx, const QString& Empresa, TModeloDocVenda Modelo) {
    QString sql;
    switch (Modelo) {
        case TModeloDocVenda::CFe:
            // The SAT devices are the station's, not a company's.
            sql = QStringLiteral("select num_serie from mfe where inativo = 'F' order by num_serie desc");
            break;
        case TModeloDocVenda::NFCe:
        case TModeloDocVenda::NFe:
        case TModeloDocVenda::Romaneio:
            sql = QStringLiteral("select distinct n.serie num_serie from notas n where n.acodempresa = :empresa and "
                                 "n.modelo in (%1) and n.serie is not null and n.dvenda > current_date - 60 "
                                 "order by n.serie")
                      .arg(Modelo == TModeloDocVenda::Romaneio ? QStringLiteral("'00'") : QStringLiteral("'65', '55'"));
            break;
        case TModeloDocVenda::Pedido:
            return {};
    }
    auto q = uDevolucoesSql::Comando(Ctx, sql);
    if (Modelo != TModeloDocVenda::CFe) q->ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
    QStringList series;
    for (q->ExecQuery(); !q->Eof(); q->Next()) series << q->Fields()[0].AsString().trimmed();
    return series;
}

}  // namespace uPesquisaDocVenda
