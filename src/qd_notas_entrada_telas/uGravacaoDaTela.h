// Unit uGravacaoDaTela: the save of an entry screen runs the headless steps
// (uGravacaoNotaEntrada) in their order, each step going back to the
// screen's virtual of the same name, so a screen that changes a step (a
// model without XML, a note type without stock) still has its say. The
// screen's own base implementations call the headless step.
#pragma once

#include "fmCustomLanNotaFiscal.h"

#include <uGravacaoNotaEntrada.h>

template <class Base>
class TGravacaoDaTela : public Base {
public:
    explicit TGravacaoDaTela(TfrmCustomLanNotaFiscal& Tela, IConnectionSession& Sessao, TClientDataSet& Dados,
                             TClientDataSet& Itens, TClientDataSet& Pgtos, TClientDataSet& Titulos,
                             TClientDataSet& GerarContas, TClientDataSet& NotasRef)
        : Base(Sessao, Dados, Itens, Pgtos, Titulos, GerarContas, NotasRef), FTela(Tela) {}

    void PrepararGravacao() override { FTela.PrepararGravacao(); }
    QString GetNumero() override { return FTela.GetNumero(); }
    QString GetSerie() override { return FTela.GetSerie(); }
    QString GetModelo() override { return FTela.GetModelo(); }
    QString GetSQLInsertNota() override { return FTela.GetSQLInsertNota(); }
    void PreencherParametrosNota(TIBSQL& Comando, TDataSet& Dados) override {
        FTela.PreencherParametrosNota(Comando, Dados);
    }
    void VerificarNCMCadastrado(TDataSet& Itens) override { FTela.VerificarNCMCadastrado(Itens); }
    void GravarItens(TClientDataSet& Itens, int NotaId) override { FTela.GravarItens(Itens, NotaId); }
    void GravarPagamentos(TClientDataSet& Pagamentos, int NotaId) override {
        FTela.GravarPagamentos(Pagamentos, NotaId);
    }
    void GerarTitulos(TClientDataSet& Titulos, int NotaId) override { FTela.GerarTitulos(Titulos, NotaId); }
    void GravarNotasRef(TClientDataSet& Referencias, int NotaId) override { FTela.GravarNotasRef(Referencias, NotaId); }
    void GravarXMLProtocolo(int NotaId) override { FTela.GravarXMLProtocolo(NotaId); }
    void DoBaixarEstoque(int NotaId) override { FTela.DoBaixarEstoque(NotaId); }
    void ConferirPedidoCompra(int NotaId) override { FTela.ConferirPedidoCompra(NotaId); }
    void RegistrarHistorico(int NotaId) override { FTela.RegistrarHistorico(NotaId); }
    QString GetTextoHistorico() override { return FTela.GetTextoHistorico(); }

protected:
    TfrmCustomLanNotaFiscal& FTela;
};
