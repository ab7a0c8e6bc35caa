// Unit repListagemInventarioQuantitativo: "LISTAGEM DO INVENTÁRIO
// QUANTITATIVO": the current company's products with their available and
// reserved stock, no values; by type, optionally by product group, and with
// the open reservations under each product.
#pragma once

#include <repCustomListagem.h>

#include <IBQuery.h>

#include <QStringList>

class TQRSubDetail;

class TqrListagemInventarioQuantitativo : public TqrCustomListagem {
public:
    enum TOrdem { oCodigo, oDescricao, oReferencia, oLocalizacao };

    struct TParametros {
        QStringList Tipos;   // product type codes; none: every type
        QString Local;       // a prefix of the location; empty: any
        QList<int> Grupos;   // group codes, used only when Agrupar; none: every group
        bool ExibirDetalhesReservas = false;
        bool Agrupar = false;
        bool ApenasComReservas = false;
        bool ApenasComEstoque = false;
        bool IncluirInativos = false;
        bool IncluirAFaturar = false;
        int Ordem = oDescricao;
        QString Descricao;  // a prefix of the description; empty: any
    };

    TqrListagemInventarioQuantitativo();
    ~TqrListagemInventarioQuantitativo() override;

    // Builds the listing and previews it on the station's report printer.
    static void Imprimir(const TParametros& Parametros);
    // The query for Parametros; the report shows what it gives.
    void Preparar(const TParametros& Parametros);
    // The product groups as the dialog lists them: "%-3.3d - %-30.30s",
    // code and description, by description.
    static QStringList ListarGrupos();

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

    TIBQuery qryReservas;
    TQRGroup* qrgTipo{};
    TQRGroup* qrgGrupo{};
    TQRSubDetail* qrsReservas{};

private:
    void CriarComponentes();
    void CriarReservas();

    TParametros FParametros;
    QVariant FUltimoGrupo;   // the group heading printed last, for " (cont.)"
    double FTotalReservado = 0;
};
