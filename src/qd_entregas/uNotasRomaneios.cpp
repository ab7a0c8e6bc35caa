#include "uNotasRomaneios.h"

#include <Dinheiro.h>
#include <Math.h>
#include <MessageHook.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmCFOPs.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <dmFormasPgto.h>
#include <dmFornecedores.h>
#include <dmNotas.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <uAppCore.h>
#include <uImpressoraRaw.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

#include <QScopeGuard>

namespace uNotasRomaneios_impl {

const QString Moeda = QStringLiteral("##,###,##0.00");
const QByteArray Inicializar("\x1b\x40", 2);
const QByteArray Rascunho("\x1bx\x00", 3);

QString Texto(TDataSet& D, const char* Campo) { return VarToStr(D.FieldByName(QString::fromLatin1(Campo)).Value()).trimmed(); }

QString Dinheiro(Currency Valor) { return FormatCurr(Moeda, Valor); }

int CodigoCliente() { return Config ? Config->GetCodCliente() : 0; }

QString NomeUsuario() { return UsuarioLogado ? UsuarioLogado->GetNome() : QString(); }

// The company's header of the text slips.
struct TEmpresaRomaneio {
    QString Fantasia, Endereco, Fone;
};

TEmpresaRomaneio EmpresaRomaneio() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select anomefantasia, aendereco, nnumero, afone from cademp where acodemp = :e"));
    q->ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    TEmpresaRomaneio e;
    if (q->IsEmpty()) return e;
    const auto c = [&q](int i) { return VarToStr(q->Fields()[i].Value()).trimmed(); };
    e.Fantasia = c(0);
    e.Endereco = c(2).isEmpty() ? c(1) : c(1) + QStringLiteral(", ") + c(2);
    e.Fone = c(3);
    return e;
}

// Quantity × price less the discount and plus the IPI of the line, each
// share of the gross cut once.
Currency TotalLinha(TNotas_Items& I) {
    const Currency bruto = AplicarTaxa(I.GetPreco(), I.GetQtde(), TRegraDinheiro::ABNT, 4);
    return bruto - AplicarPercentual(bruto, I.GetPercDesc(), TRegraDinheiro::ABNT, 4) +
           AplicarPercentual(bruto, I.GetPercIPI(), TRegraDinheiro::ABNT, 4);
}

QString Mascarar(const QString& Mascara, const QString& Valor) {
    return AplicarMascara(Mascara + QStringLiteral(";0; "), SomenteNumeros(Valor));
}

QString CpfOuCnpj(TDataSet& Cliente) {
    const QString cpf = SomenteNumeros(Texto(Cliente, "acpf"));
    if (!cpf.isEmpty()) return Mascarar(QStringLiteral("999.999.999-99"), cpf);
    const QString cnpj = SomenteNumeros(Texto(Cliente, "acgc"));
    return cnpj.isEmpty() ? QString() : Mascarar(QStringLiteral("99.999.999/9999-99"), cnpj);
}

const QString Moldura = QStringLiteral("+") + QString(133, u'-') + QStringLiteral("+");

}  // namespace uNotasRomaneios_impl

using namespace uNotasRomaneios_impl;

TServicosRomaneio& ServicosRomaneio() {
    static TServicosRomaneio servicos;
    return servicos;
}

// ---- TRomaneioNota

TRomaneioNota::TRomaneioNota(TNotas& Notas)
    : FNotas(Notas),
      FFormasPgto(std::make_unique<TFormasPgto>()),
      FCFOPs(std::make_unique<TCFOPs>()),
      FClientes(std::make_unique<TClientes>()),
      FVendedores(std::make_unique<TVendedores>()),
      FProdutos(std::make_unique<TProdutos>()),
      FFornecedores(std::make_unique<TFornecedores>()),
      FContas(std::make_unique<TContas>()) {}

TRomaneioNota::~TRomaneioNota() = default;

void TRomaneioNota::ImprimirRomaneio(int NotaID, Byte Modelo) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    TNotas notas(nullptr, sessao->Contexto());
    // Another company's note is no note here.
    if (!notas.FindByKey(NotaID) || Texto(notas.GetDataSet(), "acodempresa") != CodigoEmpresaAtual())
        throw uAppCore::EValidationError(QStringLiteral("Selecione um documento válido e tente novamente."));
    notas.Items().FindByNota(NotaID);
    notas.Pgtos().FindByNotaVariant(NotaID, false);

    bool impresso = false;
    {
        std::unique_ptr<TRomaneioNota> romaneio = TRomaneioFactory::CriarRomaneio(Modelo, notas);
        romaneio->Executar();
        impresso = romaneio->Impresso();
    }
    if (!impresso) return;
    try {
        notas.Edit();
        notas.SetRomaneioImpresso(true);
        notas.Post();
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

void TRomaneioNota::ValidarCadastrada() {
    if (FNotas.GetDataSet().IsEmpty()) throw uAppCore::EValidationError(QStringLiteral("Documento não cadastrado!"));
}

void TRomaneioNota::ValidarReimpressao(const QString& Mensagem) {
    if (CodigoCliente() != 21 || !FNotas.GetRomaneioImpresso()) return;
    QString supervisor;
    const auto& autorizar = ServicosRomaneio().AutorizarSupervisor;
    if (!autorizar || !autorizar(supervisor, false)) throw uAppCore::EValidationError(Mensagem);
}

void TRomaneioNota::Validar() {
    ValidarCadastrada();
    if (FNotas.GetCodCliente().isNull() && FNotas.GetTipo() == QLatin1String("S"))
        throw uAppCore::EValidationError(QStringLiteral("Não é possível imprimir romaneio de uma NOTA AO CONSUMIDOR"));
    ValidarReimpressao(QStringLiteral("Acesso Negado"));
}

void TRomaneioNota::Executar() {
    FImpresso = false;
    Validar();
    Imprimir();
}

void TRomaneioNota::GravarLog(const QString& Prefixo, const QString& CodigoParte, const QString& NomeParte) {
    const QVariant emissao = FNotas.GetDataEntSaid();
    const QString texto =
        Prefixo + FNotas.GetDocumento() + QStringLiteral("  /  ") + QStringLiteral("Cliente: ") + CodigoParte +
        QStringLiteral("-") + NomeParte + QStringLiteral("  /  ") + QStringLiteral("Emissão: ") +
        (emissao.isNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(emissao))) +
        QStringLiteral("  /  ") + QStringLiteral("Valor: ") + Dinheiro(FNotas.GetValorContabil());
    GravarLogSistema(texto.left(200), 2, true);
}

void TRomaneioNota::GravarLog(const QString& Prefixo) {
    const QVariant cliente = FNotas.GetCodCliente();
    GravarLog(Prefixo, StrZero(cliente.isNull() ? 0 : cliente.toInt(), 5), FNotas.GetNomeCliente());
}

// ---- TRomaneioFactory

std::unique_ptr<TRomaneioNota> TRomaneioFactory::CriarRomaneio(Byte Modelo, TNotas& Notas) {
    const int cliente = CodigoCliente();
    switch (Modelo) {
        case 0:
            if (cliente == 21) return std::make_unique<TRomaneioSaidaVantreck>(Notas);
            return std::make_unique<TRomaneioSaidaPadrao>(Notas);
        case 1: return std::make_unique<TRomaneioRelatorio>(Notas, cliente == 21 ? 21 : 1);
        case 2:
        case 3: return std::make_unique<TRomaneioRelatorio>(Notas, Modelo);
        default: break;
    }
    throw Exception(QStringLiteral("Modelo de Romaneio não implementado"));
}

// ---- TRomaneioMatricial

void TRomaneioMatricial::Imprimir() {
    TImpressoraRaw& impressora = Printer();
    const int anterior = impressora.PrinterIndex();
    const auto restaurar = qScopeGuard([&] {
        if (anterior < impressora.Printers().size()) impressora.SetPrinterIndex(anterior);
    });
    while (impressora.Printers().isEmpty()) {
        if (Perguntar(ServicosRomaneio().Perguntar,
                      QStringLiteral("Não há nenhuma impressora instalada. Deseja tentar novamente?"),
                      QStringLiteral("Erro de impressão"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    const QString nome = GetLocalConfig().ImpressoraOrcamento().GetNomeImpPadrao();
    if (nome.isEmpty())
        impressora.SetPrinterIndex(-1);
    else if (const int i = int(impressora.Printers().indexOf(nome)); i >= 0)
        impressora.SetPrinterIndex(i);

    impressora.BeginDoc();
    try {
        PassthruWrite(Inicializar);
        PassthruWrite(Rascunho);
        SetPassthruRow(0);
        // Every text goes from the left margin (carriage return and blanks),
        // so texts on one line overprint.
        SetPassthruCol(1000);
        ImprimirLinhas();
    } catch (...) {
        impressora.Abort();
        throw;
    }
    impressora.EndDoc();
    FImpresso = true;
}

// ---- TRomaneioSaidaPadrao

QString TRomaneioSaidaPadrao::LinhaRomaneio() {
    const QVariant emissao = Notas().GetDataEntSaid();
    return Format(QStringLiteral("Romaneio de Mercadorias No %-10.10s => S A I N D O  CFOP: %-4.4s Emissao: %-10.10s"),
                  {Notas().GetDocumento(), Notas().GetCFOP(),
                   emissao.isNull() ? QString() : DateToStr(VarToDateTime(emissao))});
}

QString TRomaneioSaidaPadrao::LinhaAtencao() const {
    return QStringLiteral("ATENCAO!, NAO ACEITAMOS RECLAMACOES POSTERIORES.");
}

void TRomaneioSaidaPadrao::SaldoLimite(Currency& Saldo, Currency& Limite) {
    TClientes cliente;
    QVariant conta;
    if (cliente.FindByKey(Notas().GetCodCliente())) cliente.GetContaID(conta);
    if (!conta.isNull() && Contas().FindByKey(conta)) {
        Saldo = Contas().GetSaldo();
        Limite = Contas().GetLimite();
    }
}

void TRomaneioSaidaVantreck::SaldoLimite(Currency& Saldo, Currency& Limite) {
    const QVariant cliente = Notas().GetCodCliente();
    if (!cliente.isNull() && Contas().FindByCliente(cliente)) {
        Saldo = Contas().GetSaldo();
        Limite = Contas().GetLimite();
    }
}

QString TRomaneioSaidaVantreck::LinhaRomaneio() {
    const QString rota = VarToStr(Clientes().GetRotaID());
    return TRomaneioSaidaPadrao::LinhaRomaneio() +
           Format(QStringLiteral(" **ROTA: %s - %-10.10s**"), {rota, ObterDescricaoRota(rota)});
}

QString TRomaneioSaidaVantreck::LinhaAtencao() const {
    return QStringLiteral("ATENCAO! NAO ACEITAMOS RECLAMACOES POSTERIORES.");
}

void TRomaneioSaidaPadrao::ImprimirLinhas() {
    const auto log = qScopeGuard([this] { GravarLog(QStringLiteral("Romaneio Saida Padrao Impresso: ID: ")); });
    PassthruWrite(QByteArray("\x1b\x30\x1bO\x1bP\x0f\x1b\x43", 9) + char(44));
    constexpr int PrimeiraLinhaItem = 13, ItensPorPagina = 19;
    TNotas_Items& itens = Notas().Items();
    TDataSet& cliente = Clientes().GetDataSet();
    const TEmpresaRomaneio empresa = EmpresaRomaneio();
    const int qtdeLinhas = itens.GetDataSet().RecordCount();
    double somaQtde = 0;
    Currency somaDesc;
    itens.First();
    while (!itens.Eof()) {
        Clientes().FindByKey(Notas().GetCodCliente());
        const TDateTime agora = Now();
        PassthruTextOut(1, 0, empresa.Fantasia, false);
        PassthruTextOut(2, 0,
                        Format(QStringLiteral("%-87.87s %-44.44s"),
                               {empresa.Endereco,
                                FormatDateTime(QStringLiteral("\"Data:\"  dd  \"de\"  mmmm  \"de\"  yyyy"), agora)}),
                        false);
        PassthruTextOut(3, 0,
                        Format(QStringLiteral("Fone: %-81.81s %-11.11s Digitado por: %-18.18s"),
                               {empresa.Fone, FormatDateTime(QStringLiteral("\"Hora:\" hh:mm"), agora), NomeUsuario()}),
                        false);
        PassthruTextOut(4, 0, Moldura, false);
        PassthruTextOut(5, 0, LinhaRomaneio(), true);
        PassthruTextOut(6, 0, QStringLiteral("Origem/Observacao: "), true);
        PassthruTextOut(6, 0,
                        Format(QStringLiteral("                   %s / %s"),
                               {empresa.Fantasia, VarToStr(Notas().GetObservacao())})
                            .left(132),
                        false);
        PassthruTextOut(7, 0, QStringLiteral("Destino: "), true);
        PassthruTextOut(7, 0,
                        Format(QStringLiteral("         %s  %s  CPF/CNPJ: %s  Fantasia: %s"),
                               {VarToStr(Notas().GetCodCliente()), Texto(cliente, "anome"), CpfOuCnpj(cliente),
                                Texto(cliente, "aapelido")}),
                        false);
        const QString cep = Mascarar(QStringLiteral("99.999-999"), Texto(cliente, "acep"));
        const QList<TVarRec> endereco = {Clientes().GetEnderecoCompleto().trimmed(), Texto(cliente, "abairro"),
                                         Texto(cliente, "acidade"), Texto(cliente, "auf"), cep,
                                         Texto(cliente, "acgf")};
        const QVariant vendedor = Notas().GetCodVendedor();
        if (!vendedor.isNull() && Vendedores().FindByKey(vendedor))
            PassthruTextOut(8, 0,
                            Format(QStringLiteral("Endereco: %s %s %s %s %s   CGF: %s   %s "),
                                   endereco + QList<TVarRec>{QStringLiteral("  Vendedor: ") +
                                                             AplicarMascara(QStringLiteral("999;0; "),
                                                                            VarToStr(vendedor)) +
                                                             QStringLiteral(" - ") + Vendedores().GetNome()}),
                            false);
        else
            PassthruTextOut(8, 0, Format(QStringLiteral("Endereco: %s %s %s %s %s   CGF: %s"), endereco), false);
        PassthruTextOut(9, 0,
                        Format(QStringLiteral("Fone: %-14.14s  Ponto de Referencia: %-60.60s"),
                               {Texto(cliente, "afone"), Texto(cliente, "aponto_referencia")}),
                        false);
        PassthruTextOut(10, 0, Moldura, false);
        PassthruTextOut(11, 0,
                        QStringLiteral("|Codigo   Descricao                                Referencia          "
                                       "Fornecedor               Qtde   Vr. Unit.  Desc.(%)   SubTotal |"),
                        true);
        PassthruTextOut(12, 0,
                        QStringLiteral("+-------- ---------------------------------------- ------------------- "
                                       "--------------------- -------- ----------- -------- -----------+"),
                        false);

        int linha = PrimeiraLinhaItem;
        for (int n = 0; n < ItensPorPagina && !itens.Eof(); ++n, ++linha, itens.Next()) {
            Produtos().FindByKey(itens.GetCodProduto());
            QString fornecedor;
            if (const int forn = Produtos().GetCodFornecedor(); forn != 0 && Fornecedores().FindByKey(forn))
                fornecedor = Fornecedores().GetRazaoSocial();
            const QString descricao =
                itens.GetDescrServico().trimmed().isEmpty() ? Produtos().GetDescricao() : itens.GetDescrServico();
            PassthruTextOut(linha, 0,
                            Format(QStringLiteral("|%-8.8s %-40.40s %-19.19s %-20.20s %8.8s %11.11s %8.8s %11.11s |"),
                                   {itens.GetCodProduto(), descricao, Produtos().GetReferencia(), fornecedor,
                                    FloatToStr(itens.GetQtde()), Dinheiro(itens.GetPreco()),
                                    FormatFloat(Moeda, itens.GetPercDesc()), Dinheiro(TotalLinha(itens))}),
                            false);
            somaQtde += itens.GetQtde();
            somaDesc += itens.GetValorDesc();
        }
        if (!itens.Eof()) continue;

        const int e = linha;
        Currency saldo, limite;
        SaldoLimite(saldo, limite);
        PassthruTextOut(e, 0, Moldura, false);
        PassthruTextOut(e + 1, 0,
                        Format(QStringLiteral("Qtde Itens: %-10.10s  Qtde Produtos: %-10.10s  Desc. Sub-Total: "
                                              "%-12.12s  Desc. Itens: %-12.12s  Vr. Total:  %12.12s"),
                               {QString::number(qtdeLinhas), FloatToStr(somaQtde), Dinheiro(Notas().GetValorDesc()),
                                Dinheiro(somaDesc), Dinheiro(Notas().GetValorContabil())}),
                        true);
        PassthruTextOut(e + 3, 0, PadC(LinhaAtencao(), 132), false);
        PassthruTextOut(
            e + 4, 0,
            PadC(QStringLiteral("DECLARO PARA OS DEVIDOS FINS QUE CONFERI TODOS OS ITENS ACIMA DESCRIMINADOS"), 132),
            false);
        PassthruTextOut(e + 7, 0,
                        QStringLiteral("Autorizado:__/__/____ Ass:___________________ Saida:__/__/____ "
                                       "Ass:___________________ Entrega:__/__/____ Ass:___________________"),
                        false);
        PassthruTextOut(e + 8, 0, QStringLiteral(" "), false);
        PassthruTextOut(e + 9, 0,
                        Format(QStringLiteral("Seu Debito Atual: R$ %-11.11s    Seu Limite de Credito: R$ %-11.11s   "
                                              "Disponivel Para Compra: R$ %-11.11s"),
                               {Dinheiro(saldo), Dinheiro(limite), Dinheiro(limite - saldo)}),
                        false);
    }
}

QString ObterDescricaoRota(const QString& RotaID) {
    bool ok = false;
    const int id = RotaID.trimmed().toInt(&ok);
    if (!ok) return QString();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select descricao from cadrotas where rota_id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(id);
    q->Open();
    return q->IsEmpty() ? QString() : VarToStr(q->Fields()[0].Value());
}

// ---- TRomaneioRelatorio

void TRomaneioRelatorio::Imprimir() {
    const auto& imprimir = ServicosRomaneio().ImprimirRelatorio;
    if (!imprimir) throw EOperationError(QStringLiteral("Disponível em uma próxima versão"));
    FImpresso = imprimir(*this, FModelo);
}
