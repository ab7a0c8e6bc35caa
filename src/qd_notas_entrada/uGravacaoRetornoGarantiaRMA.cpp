#include "uGravacaoRetornoGarantiaRMA.h"

#include <SysUtils.h>
#include <dmProdutos.h>
#include <dmRMA.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>

void TGravacaoRetornoGarantiaRMA::PrepararGravacao() {
    NumeroPedido = 0;
    Pedido = nullptr;
    TGravacaoNotaEntrada::PrepararGravacao();
}

QString TGravacaoRetornoGarantiaRMA::GetSQLInsertNota() { return SqlInsertNota(true); }

// The save runs with the header still being inserted, so that state cannot
// mean "not yet saved" here.
void TGravacaoRetornoGarantiaRMA::DoBaixarEstoque(int NotaId) {
    auto log = GetLogger();
    if (log) log->Info(Format(QStringLiteral("%s: DoBaixarEstoque()"), {Origem}));
    TProdutos produtos(nullptr, FSessao.Contexto(), false, 0);
    const QVariant fornecedor = cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).Value();
    const QString historico =
        Format(QStringLiteral("NF No: %s"), {cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString()});
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DENTSAID")).AsDateTime();
    const int setor = cdsDados.FieldByName(QStringLiteral("SETOR_ID")).AsInteger();
    PostarItens(
        [setor] { return setor; },
        [&] {
            auto item = [this](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
            const QString produto = item("acodproduto").AsString().trimmed();
            if (!produtos.FindByKey(produto))
                throw uAppCore::EValidationError(Format(
                    QString::fromUtf8("Falha ao dar entrada no estoque. Produto '%s' não encontrado"), {produto}));
            if (produtos.GetInativo())
                throw EOperacaoInvalida(
                    Format(QString::fromUtf8("Atenção! O produto \"%s\" está inativo. Não é possível "
                                             "dar entrada em um produto enquanto estiver nesta "
                                             "condição"),
                           {produto}));
            produtos.SetSetor(setor);
            const double quantidade = item("nqtde").AsFloat() * item("nunid_trans").AsFloat();
            produtos.MovimentarComFornecedor(NotaId, fornecedor, data, quantidade, QVariant(), historico);
            if (log)
                log->Info(Format(QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque disponível"),
                                 {produto, quantidade, item("aunidade").AsString()}));
        });
}

void TGravacaoRetornoGarantiaRMA::ConferirPedidoCompra(int NotaId) {
    TGravacaoNotaEntrada::ConferirPedidoCompra(NotaId);
    TRMA::RegistrarNotaRetorno(true, cdsDados.FieldByName(QStringLiteral("RMA_ID")).AsInteger(), FSessao.Contexto(),
                               -1, NotaId);
}
