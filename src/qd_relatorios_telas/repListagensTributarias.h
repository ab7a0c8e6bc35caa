// Unit repListagensTributarias: the listings of the tax parameters over the
// statements of uListagensTributarias: "LISTAGEM DE NCM" (optionally each
// NCM's products and always a summary of the PIS/COFINS combinations),
// "LISTAGEM DE PRODUTOS E PARAMETROS TRIBUTARIOS" (the NCM line, then its
// products) and "RESUMO DE DOCUMENTOS FISCAIS POR NCM E CST (PIS/COFINS)" of
// a period. A value that contradicts the tax situation prints in red.
#pragma once

#include <IBQuery.h>
#include <repListagemVendas.h>
#include <uAppCoreValores.h>
#include <uListagensTributarias.h>

class TQRMemo;

class TqrListagemNCM : public TqrListagemVendas {
public:
    explicit TqrListagemNCM(int TipoRel);
    uListagensTributarias::TOpcoesListagemNCM Opcoes;

    static void Exibir(const QString& Filtro, bool ApenasLigadosProdutos, int Ordem, int TipoRel, int TipoCadastro);

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    void PintarNCM();

    bool FAnalitico = false;
    TIBQuery qryResumo;
    TQRMemo* FResumo{};
    std::vector<TQRCustomLabel*> FTextosNCM;  // code .. official of the NCM's line
};

class TqrListagemProdParamTrib : public TqrListagemVendas {
public:
    TqrListagemProdParamTrib();
    uListagensTributarias::TParamProdTrib Param;

    static void Executar(const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    mutable QString FRotulo;  // the filters of the last statement
    std::vector<TQRCustomLabel*> FTextosNCM;
};

// The NCM's code and description print once over its lines; the NCMs shade
// grey and white in turn.
class TqrResumoPisCofinsPorNCM : public TqrListagemVendas {
public:
    TqrResumoPisCofinsPorNCM();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    QString FUltimoNCM;
    bool FRepetido = false;
    bool FCinza = false;
};
