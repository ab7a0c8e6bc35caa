#include "uAcoesNotasFiscais.h"

#include "uFerramentasConNotas.h"

#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmFornecedores.h>
#include <fmCustomVisNotas.h>
#include <fmDlgStatus.h>
#include <fmEmiNFeEntDevVenda.h>
#include <fmEmiNFeSaiDevCompra.h>
#include <uAppCore.h>
#include <ztDBUtils.h>
#include <ztFunc.h>
#include <ztDialogs.h>

#include <QMenu>
#include <QScopeGuard>

namespace uAcoesNotasFiscais_impl {

// Packing slips of "Imprimir Romaneio...": caption and layout; the ink-jet
// slip of an inbound note is layout 2.
const struct {
    const char* Titulo;
    int Layout;
} Romaneios[] = {{"Romaneio (Matricial)", 0},
                 {"Romaneio de Entrega (Matricial)", 3},
                 {"Romaneio (Jato de Tinta)", 1},
                 {"Romaneio (Bobina)", 4},
                 {"Espelho (Bobina)", 5}};
const int JatoDeTinta = 1;
const int JatoDeTintaEntrada = 2;

QString Texto(TDataSet& Dados, const char* Campo) {
    return Dados.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

// The supplier made of customer Cliente, in a session of its own (the shared
// transaction only reads): kept even when the return note is never saved.
QVariant FornecedorDoCliente(int Cliente) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();  // rolled back by the session when the creation stops
    TClientes cliente(nullptr, sessao->Contexto());
    cliente.FindByKey(Cliente);
    cliente.CriarFornecedor();
    // The supplier keeps the digits alone, whatever the customer's registry shows.
    const QString cnpj = SomenteNumeros(cliente.GetDataSet().FieldByName(QStringLiteral("ACGC")).AsString());
    TFornecedores fornecedor(nullptr, sessao->Contexto());
    fornecedor.FindByCNPJCPF(
        cnpj.isEmpty() ? SomenteNumeros(cliente.GetDataSet().FieldByName(QStringLiteral("ACPF")).AsString()) : cnpj);
    const QVariant codigo = fornecedor.IsEmpty() ? QVariant() : fornecedor.GetCodigo();
    sessao->Commit();
    return codigo;
}

}  // namespace uAcoesNotasFiscais_impl

using namespace uAcoesNotasFiscais_impl;

QMenu* TAcoesNotasFiscais::CriarMenuRomaneios(QWidget* Pai, std::function<int()> Nota, std::function<bool()> Entrada) {
    auto* menu = new QMenu(QStringLiteral("Imprimir Romaneio..."), Pai);
    menu->setObjectName(QStringLiteral("mnuImprimirRomaneio"));
    for (const auto& r : Romaneios) {
        QAction* a = menu->addAction(QString::fromUtf8(r.Titulo));
        const int layout = r.Layout;
        a->setData(layout);
        Ligar(a, &QAction::triggered, menu, [Nota, Entrada, layout] {
            const int nota = Nota();
            if (nota == 0) return;
            TFerramentasConNotas::ExigirFerramenta(bool(TfrmCustomVisNotas::ImprimirRomaneioNota));
            TfrmCustomVisNotas::ImprimirRomaneioNota(
                nota, layout == JatoDeTinta && Entrada && Entrada() ? JatoDeTintaEntrada : layout);
        });
    }
    return menu;
}

QString TAcoesNotasFiscais::ImpressoraNotas() {
    const QString nome = GetLocalConfig().ImpressoraNotaFiscal().GetNomeImpPadrao();
    return nome.isEmpty() ? QStringLiteral("selecionar") : nome;
}

void TAcoesNotasFiscais::ExportarSelecionadas(TDBGrid& Grade, TDataSet& Dados) {
    TBookmarkList& selecao = Grade.SelectedRows();
    if (selecao.Count() == 0) {
        MostrarInformacao(QStringLiteral("Selecione as Notas a serem exportadas"));
        return;
    }
    TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::EscolherPastaDistribuicao) &&
                                           bool(TFerramentasConNotas::ExportarParaDistribuicao));
    QString pasta;
    bool contabil = false;
    if (!TFerramentasConNotas::EscolherPastaDistribuicao(pasta, contabil)) return;
    if (pasta.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("O diretório selecionado (%1) é inválido").arg(pasta));
    // Moving through the rows changes nothing of the selection, but take it whole before the first move.
    QList<TBookmark> linhas;
    for (int i = 0; i < selecao.Count(); ++i) linhas << selecao[i];
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Processando..."), true, 100);
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    for (const TBookmark b : linhas) {
        Dados.GotoBookmark(b);
        status->SetMensagem(QStringLiteral("Processando... Documento Nº: %1 - %2")
                                .arg(Texto(Dados, "DOCUMENTO"), Texto(Dados, "CHAVE_ACESSO")));
        TFerramentasConNotas::ExportarParaDistribuicao(Dados.FieldByName(QStringLiteral("ID")).AsInteger(), pasta,
                                                      contabil);
    }
}

void TAcoesNotasFiscais::EmitirDevolucao(const QString& Tipo, const QString& CpfCnpj, int Cliente) {
    // A note without CPF/CNPJ names nobody: looked up, it would match any registry row left blank.
    const QString documento = CpfCnpj.trimmed();
    if (Tipo == u"S") {
        auto* tela = TForm::Create<TfrmEmiNFeEntDevVenda>();
        tela->Show();
        TDataSet& nota = tela->Dados();
        if (!EmEdicao(nota)) nota.Edit();
        TFornecedores fornecedor;
        QVariant codigo;
        if (!documento.isEmpty() && fornecedor.FindByCNPJCPF(documento)) {
            codigo = fornecedor.GetCodigo();
        } else {
            TClientes cliente;
            if (!cliente.FindByKey(Cliente) ||
                MessageBox(QStringLiteral("Deseja cadastrar o cliente como fornecedor para poder emitir a nota fiscal "
                                          "de devolução?"),
                           QStringLiteral("Emitir nota de devolução..."), MB_YESNO | MB_ICONQUESTION) != IDYES)
                return;
            codigo = FornecedorDoCliente(Cliente);
        }
        if (!codigo.isNull()) nota.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetValue(codigo);
        return;
    }
    auto* tela = TForm::Create<TfrmEmiNFeSaiDevCompra>();
    tela->Show();
    TDataSet& nota = tela->Dados();
    if (!EmEdicao(nota)) nota.Edit();
    TClientes cliente;
    if (!documento.isEmpty() && cliente.FindByCNPJCPF(documento))
        nota.FieldByName(QStringLiteral("ACODCLIENTE")).SetValue(cliente.GetCodigo());
}
