// The inbound layer's stock step: every item into stock (available or
// blocked until the prices are marked, in the note's sector or the fixed
// sectors of use-and-consumption goods and fixed assets), the purchase price
// and cost of the goods of purchases and inbound transfers updated before
// the item enters, and the purchase order settled item by item. Then, after
// the order step, the products' FCI, barcode and NCM taken from the note.
#include "fmCustomLanNotaFiscalEnt.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <dmProdutos.h>
#include <uAppCore.h>
#include <uEmissaoComum.h>
#include <uEmissaoEntrada.h>
#include <uQD_Classes.h>
#include <uQD_Proc.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

#include <cmath>

namespace fmCustomLanNotaFiscalEntEstoque_impl {

QString Inativo(const QString& Produto) {
    return Format(QString::fromUtf8("Atenção! O produto \"%s\" está inativo. Não é possível dar entrada em um produto "
                                    "enquanto estiver nesta condição"),
                  {Produto});
}

// The item's product, found and active.
void LocalizarAtivo(TProdutos& Produtos, const QString& Produto) {
    if (!Produtos.FindByKey(Produto))
        throw uQD_Classes::EValidationError(
            Format(QString::fromUtf8("Falha ao dar entrada no estoque. Produto '%s' não encontrado"), {Produto}));
    if (Produtos.GetInativo()) throw EOperacaoInvalida(Inativo(Produto));
}

QString OuVazio(const QString& Valor) { return Valor.trimmed().isEmpty() ? QStringLiteral("Vazio") : Valor; }

// One product column taken from the note: the change asked when the product
// already holds another value (Pergunta empty: never asked), logged in a
// transaction of its own, and the product posted in the save's.
struct TAtualizacao {
    QString Atual, Novo;
    QString Pergunta, Titulo;  // the question's text and title
    QString Log;               // the system-log text with the four values
    bool PerguntarSemValor = false;  // asked even when the product holds nothing
};

bool Atualizar(TProdutos& Produtos, const TAtualizacao& A, const std::function<void()>& Gravar) {
    if (A.Novo.trimmed().isEmpty() || A.Novo.trimmed() == A.Atual.trimmed()) return false;
    const QString codigo = Produtos.GetCodProduto(), descricao = Produtos.GetDescricao();
    if ((A.PerguntarSemValor || !A.Atual.trimmed().isEmpty()) &&
        MessageBox(Format(A.Pergunta, {codigo, descricao, OuVazio(A.Atual), A.Novo}), A.Titulo,
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    GravarLogSistema(Format(A.Log, {codigo, descricao, OuVazio(A.Atual), A.Novo}).left(200), 4, true);
    Produtos.Edit();
    Gravar();
    Produtos.Post();
    return true;
}

}  // namespace fmCustomLanNotaFiscalEntEstoque_impl

using namespace fmCustomLanNotaFiscalEntEstoque_impl;

void TfrmCustomLanNotaFiscalEnt::DoBaixarEstoque(int NotaId) {
    Log(Format(QStringLiteral("%s: DoBaixarEstoque()"), {QString::fromLatin1(metaObject()->className())}));
    if (cdsItens.IsEmpty()) return;
    const QString atipo = ATipo();
    auto opcoes = std::make_shared<TBundle>();
    opcoes->SetBoolean(QStringLiteral("atlz_pelo_custo_medio"), radPrecoCustoMedio->isChecked());
    {
        IConsultaPtr t = ComandoNaSessao(*FSessao, QStringLiteral("select latlz_frete, latlz_icms, latlz_ipi from "
                                                                   "tipos_nota where id = :id"));
        t->Params().ParamByName(QStringLiteral("id")).SetValue(cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value());
        t->Open();
        for (const char* c : {"frete", "icms", "ipi"})
            opcoes->SetBoolean(QStringLiteral("atlz_") + QLatin1String(c),
                               !t->IsEmpty() && t->GetFieldValue(QStringLiteral("latlz_") + QLatin1String(c))
                                                        .toString() == QStringLiteral("T"));
    }
    std::unique_ptr<TProdutos> produtos = GetClasseProdutos()(FSessao->Contexto());
    const QVariant fornecedor = cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).Value();
    const QString historico =
        Format(QStringLiteral("NF No: %s"), {cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString()});
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DENTSAID")).AsDateTime();
    const int setorNota = cdsDados.FieldByName(QStringLiteral("SETOR_ID")).AsInteger();
    const int pedido = NumeroPedidoCompra();
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] {
        cdsItens.First();
        cdsItens.EnableControls();
    });
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        auto item = [this](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
        const QString produto = item("acodproduto").AsString().trimmed();
        LocalizarAtivo(*produtos, produto);
        const EmissaoEntrada::TEntradaItem entrada =
            EmissaoEntrada::DecidirEntrada(BloquearEstoqueMarcacaoPreco, atipo, item("cfop").AsString(), setorNota);
        produtos->SetSetor(entrada.Setor);
        const double fator = item("nunid_trans").AsFloat();
        const double quantidade = item("nqtde").AsFloat() * fator;
        const QString tipoProduto = produtos->GetTipoProduto();
        if ((atipo == QStringLiteral("02") || atipo == QStringLiteral("06")) && tipoProduto != QStringLiteral("2") &&
            tipoProduto != QStringLiteral("3")) {
            // The cost update divides by the quantity and, for a transfer, by
            // the price: such an item is refused with its name, not left to a
            // quotient of nothing.
            const QString detalhe =
                std::fabs(quantidade) <= 0.0001
                    ? QString::fromUtf8("A quantidade do produto não pode ser zero")
                    : (atipo == QStringLiteral("06") && std::fabs(item("npreco").AsFloat()) <= 0.0001
                           ? QString::fromUtf8("O valor unitário do produto não pode ser zero")
                           : QString());
            if (!detalhe.isEmpty())
                throw uQD_Classes::EValidationError(
                    Format(QString::fromUtf8("Produto: %s (%s) - %s\r\nDetalhes: %s"),
                           {produto, item("areferencia").AsString().trimmed(),
                            item("descr_servico").AsString().trimmed(), detalhe}));
            produtos->AtualizarCustoPelaNota(cdsDados, cdsItens, opcoes.get(), FSessao->GetTransaction());
        }
        const QString unidade = item("aunidade").AsString();
        if (entrada.Bloqueada) {
            produtos->EntrarEstoqueBloqueado(NotaId, fornecedor, data, quantidade, historico);
            Log(Format(QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque bloqueado p/ marcação de preços"),
                            {produto, quantidade, unidade}));
        } else {
            produtos->MovimentarComFornecedor(NotaId, fornecedor, data, quantidade, QVariant(), historico);
            Log(Format(QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque disponível"),
                            {produto, quantidade, unidade}));
        }
        BaixaItemPed(pedido, produto, quantidade);
    }
}

void TfrmCustomLanNotaFiscalEnt::VisitarProdutosDosItens(
    const std::function<void(TProdutos& Produto, TDataSet& Item)>& Acao) {
    TProdutos produtos(nullptr, FSessao->Contexto(), false, 0);
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        LocalizarAtivo(produtos, itens.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed());
        Acao(produtos, itens);
    }
}

void TfrmCustomLanNotaFiscalEnt::AtualizarFCIGTINProdutos() {
    if (ATipo() != QStringLiteral("02")) return;
    VisitarProdutosDosItens([](TProdutos& produtos, TDataSet& itens) {
        // The FCI and the barcode are independent: a kept FCI still lets
        // the barcode be compared.
        const QString fci = itens.FieldByName(QStringLiteral("NUM_FCI")).AsString().trimmed();
        Atualizar(produtos,
                  {produtos.GetNumFCI(), fci,
                   QString::fromUtf8("Deseja atualizar o FCI (Ficha de conteúdo de importação)?\r\nProduto: %s - "
                                     "%s\r\nDe: %s\r\nPara: %s"),
                   QStringLiteral("Atualizar FCI"),
                   QString::fromUtf8("FCI do produto %s-%s alterado de %s para %s pelo lançamento de nota de compra")},
                  [&] { produtos.SetNumFCI(fci); });
        const QString gtin = itens.FieldByName(QStringLiteral("GTIN14")).AsString().trimmed();
        Atualizar(produtos,
                  {produtos.GetCodBarras(), gtin,
                   QString::fromUtf8("Deseja atualizar o GTIN14?\r\nProduto: %s - %s\r\nDe: %s\r\nPara: %s"),
                   QStringLiteral("Atualizar GTIN14"),
                   QString::fromUtf8("Cód de Barras do produto %s-%s alterado de %s para %s pelo lançamento de nota de "
                                     "compra"),
                   true},
                  [&] { produtos.SetCodBarras(gtin); });
    });
}

void TfrmCustomLanNotaFiscalEnt::AtualizarNCMProdutos() {
    const QString atipo = ATipo();
    if (atipo != QStringLiteral("02") && atipo != QStringLiteral("06")) return;
    VisitarProdutosDosItens([](TProdutos& produtos, TDataSet& itens) {
        const QString ncm = itens.FieldByName(QStringLiteral("COD_NCM")).AsString().trimmed();
        Atualizar(produtos,
                  {produtos.GetClassFiscal(), ncm,
                   QString::fromUtf8("Deseja atualizar o Código NCM (Código da nomeclatura do mercosul)?\r\nProduto: "
                                     "%s - %s\r\nDe: %s\r\nPara: %s"),
                   QStringLiteral("Atualizar NCM"),
                   QString::fromUtf8("NCM do produto %s-%s alterado de %s para %s pelo lançamento de nota de compra")},
                  [&] { produtos.SetClassFiscal(ncm); });
    });
}
