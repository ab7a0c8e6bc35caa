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

// The "%.2n" of the roll slips: thousands separators and two decimals.
QString Numero(Currency Valor) { return FormatCurr(QStringLiteral("#,##0.00"), Valor); }

QString Data(const QVariant& Valor) {
    return Valor.isNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(Valor));
}

int LinhasAvancar() { return qMax(0, GetLocalConfig().GetLinhasAvancar()); }

// Lines one below the other on the roll, each from the left margin.
class TRolo {
public:
    void Linha(const QString& Texto, bool Negrito = false) { PassthruTextOut(++FLinha, 0, Texto, Negrito); }
    void Em(int Coluna, const QString& Texto) { PassthruTextOut(FLinha, Coluna, Texto, false); }
    void Pular(int Linhas) { FLinha += Linhas; }
    int Atual() const { return FLinha; }

private:
    int FLinha = GetPassthruRow();
};

// A whole line and its CR LF, for the layouts that write line by line.
void Escrever(const QString& Texto) { PassthruWriteLn(Texto); }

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
    QString falhaLog;
    {
        std::unique_ptr<TRomaneioNota> romaneio = TRomaneioFactory::CriarRomaneio(Modelo, notas);
        romaneio->Executar();
        impresso = romaneio->Impresso();
        falhaLog = romaneio->FalhaLog();
    }
    if (impresso) {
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
    // Told only now: the paper is out and the note marked, so the user must
    // not print it again because the audit line was refused.
    if (!falhaLog.isEmpty())
        throw Exception((impresso ? QStringLiteral("O romaneio foi impresso, mas a linha do log do sistema não foi "
                                                   "gravada: ")
                                  : QStringLiteral("A linha do log do sistema do romaneio não foi gravada: ")) +
                        falhaLog);
}

void TRomaneioNota::SaldoLimiteCliente(Currency& Saldo, Currency& Limite) {
    const QVariant cliente = FNotas.GetCodCliente();
    if (!cliente.isNull() && Contas().FindByCliente(cliente)) {
        Saldo = Contas().GetSaldo();
        Limite = Contas().GetLimite();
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
    FFalhaLog.clear();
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
    // Called from scope guards and after the job went out: nothing may leave
    // here, the caller reports what was kept.
    try {
        GravarLogSistema(texto.left(200), 2, true);
    } catch (const Exception& E) {
        if (FFalhaLog.isEmpty()) FFalhaLog = E.Message();
    } catch (const std::exception& E) {
        if (FFalhaLog.isEmpty()) FFalhaLog = QString::fromUtf8(E.what());
    } catch (...) {
        if (FFalhaLog.isEmpty()) FFalhaLog = QStringLiteral("erro desconhecido");
    }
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
        case 4:
            if (cliente == 24) return std::make_unique<TRomaneioSaidaOMQ>(Notas);
            return std::make_unique<TRomaneioSaidaBobina>(Notas);
        case 5: return std::make_unique<TRomaneioSaidaEspelho>(Notas);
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

void TRomaneioSaidaVantreck::SaldoLimite(Currency& Saldo, Currency& Limite) { SaldoLimiteCliente(Saldo, Limite); }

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

bool TRomaneioRelatorio::NotaEntrega() const { return FModelo == 3 || FModelo == 21; }

void TRomaneioRelatorio::Validar() {
    TRomaneioNota::Validar();
    // The set's account and stub come from the note's customer: an inbound
    // note has none to show.
    if (NotaEntrega() && Notas().GetCodCliente().isNull())
        throw uAppCore::EValidationError(QStringLiteral("A nota de entrega exige uma nota com cliente."));
}

void TRomaneioRelatorio::Imprimir() {
    const auto& imprimir = ServicosRomaneio().ImprimirRelatorio;
    if (!imprimir) throw EOperationError(QStringLiteral("Disponível em uma próxima versão"));
    // The audit line is written also when the report failed: someone saw the
    // note's data on the way.
    const auto log = qScopeGuard([this] {
        if (FModelo == 2)
            GravarLog(QStringLiteral("Romaneio Entrada Visualizado e/ou Impresso: ID: "),
                      StrZero(Texto(Notas().GetDataSet(), "acodfornecedor").toInt(), 5),
                      Texto(Notas().GetDataSet(), "anomecliente"));
        else if (NotaEntrega())
            GravarLog(QStringLiteral("Romaneio Saída Visualizado e/ou Impresso: ID: "));
        else
            GravarLog(QStringLiteral("Romaneio Saida Visualizado e/ou Impresso: ID: "));
    });
    FImpresso = imprimir(*this, FModelo);
}

// ---- The roll slips

QString TRomaneioBobina::CodigoProduto() {
    return Config && Config->GetReferenciaOuCodigo() ? Produtos().GetReferencia() : Notas().Items().GetCodProduto();
}

QString TRomaneioBobina::DescricaoLinha() {
    const QString servico = Notas().Items().GetDescrServico();
    return servico.trimmed().isEmpty() ? Produtos().GetDescricao() : servico;
}

QString TRomaneioBobina::DescricaoCFOP() {
    QString descricao;
    if (CFOPs().FindByKey(Notas().GetCFOP())) CFOPs().GetDescricao(descricao);
    return descricao;
}

QString TRomaneioBobina::Transportador() {
    const QVariant id = Notas().GetTransportadorID();
    if (id.isNull()) return QString();
    const QString nome = Fornecedores().FindByKey(id) ? Fornecedores().GetRazaoSocial() : QString();
    return StrZero(id.toInt(), 5) + QStringLiteral(" - ") + nome;
}

QList<TRomaneioBobina::TLinha> TRomaneioBobina::Cabecalho(const QString& Fantasia, const QString& Regua,
                                                          const QString& Destino) {
    TNotas& n = Notas();
    const TDateTime agora = Now();
    const QVariant cliente = n.GetCodCliente();
    QList<TLinha> linhas = {
        {Format(QStringLiteral("Data        : %s    Hora: %s"),
                {FormatDateTime(QStringLiteral("dd/mm/yyyy"), agora), FormatDateTime(QStringLiteral("hh:mm"), agora)}),
         true},
        {QStringLiteral("Romaneio No : ") + n.GetDocumento() + QStringLiteral(" ==>> S A I N D O"), true},
        {QStringLiteral("Digitado por: ") + NomeUsuario(), true},
        {Regua},
        {QStringLiteral("CFOP        : ") + n.GetCFOP() + QStringLiteral(" - ") + DescricaoCFOP()},
        {QStringLiteral("Emissao     : ") + Data(n.GetDataEntSaid())},
        {QStringLiteral("Obs.:/Origem: ") + Fantasia, true},
        {Destino},
        {QStringLiteral("Cliente     : ") + StrZero(cliente.isNull() ? 0 : cliente.toInt(), 5) + QStringLiteral("-") +
         n.GetNomeCliente()},
        {QStringLiteral("Endereco    : ") + VarToStr(n.GetEndereco())},
        {QStringLiteral("Bairro      : ") + VarToStr(n.GetBairro()) + QStringLiteral("  ") + VarToStr(n.GetCidade()) +
         QStringLiteral("-") + VarToStr(n.GetUF())},
        {QStringLiteral("Fone        : ") + VarToStr(n.GetFone())},
        {QStringLiteral("CPF/CNPJ    : ") + PadR(VarToStr(n.GetCGC()), 20)},
    };
    if (const QString transp = Transportador(); !transp.isEmpty())
        linhas.append({QStringLiteral("Transport.  : ") + transp});
    linhas.append({QStringLiteral("Observacao  : ") + VarToStr(n.GetObservacao())});
    return linhas;
}

void TRomaneioSaidaBobina::ImprimirLinhas() {
    constexpr int Largura = 56;
    PassthruWrite(QByteArray("\x1b\x30\x1bO\x1bP\x0f", 7));
    const TEmpresaRomaneio empresa = EmpresaRomaneio();
    TNotas& n = Notas();
    TRolo rolo;
    const auto r = [&](const QString& Texto) { rolo.Linha(PadR(Texto, Largura)); };
    rolo.Linha(PadC(empresa.Fantasia, Largura), true);
    rolo.Linha(PadC(empresa.Endereco, Largura), true);
    if (!empresa.Fone.trimmed().isEmpty()) rolo.Linha(PadC(empresa.Fone, Largura), true);
    const QString destino = PadC(QStringLiteral("-------------------- D E S T I N O --------------------"), Largura);
    for (const TLinha& l : Cabecalho(empresa.Fantasia, QString(Largura, u'-'), destino))
        rolo.Linha(PadR(l.Texto, Largura), l.Negrito);
    rolo.Linha(QString(Largura, u'-'));
    rolo.Linha(QStringLiteral("Codigo     Descricao           Qtde   Pr unit  Sub Total"), true);
    rolo.Linha(QStringLiteral("========== ================ ======= ========= =========="));

    TNotas_Items& itens = n.Items();
    int impressos = 0;
    for (itens.First(); !itens.Eof(); itens.Next(), ++impressos) {
        Produtos().FindByKey(itens.GetCodProduto());
        rolo.Linha(PadR(CodigoProduto(), 10));
        rolo.Em(11, PadR(DescricaoLinha(), 16));
        rolo.Em(28, PadL(FloatToStr(itens.GetQtde()), 6));
        rolo.Em(34, PadC(Produtos().GetUnidade(), 2));
        rolo.Em(36, PadL(Dinheiro(itens.GetPreco()), 9));
        rolo.Em(45, PadL(Dinheiro(TotalLinha(itens)), 10));
    }
    rolo.Linha(QString(Largura, u'-'));
    rolo.Linha(QStringLiteral("Qtde de Itens : ") + QString::number(impressos));
    rolo.Em(25, QStringLiteral("Valor Bruto   : "));
    rolo.Em(44, PadL(Numero(n.GetTotal() - n.GetTotDescIt()), 12));
    rolo.Pular(1);
    rolo.Em(25, QStringLiteral("Desc. Sub Tot : "));
    rolo.Em(44, PadL(Numero(n.GetValorDesc()), 12));
    rolo.Linha(QStringLiteral("Qtde Volumes   : ____"));
    rolo.Em(25, QStringLiteral("Valor Liquido : "));
    rolo.Em(44, PadL(Numero(n.GetValorContabil()), 12));
    for (const char* assinatura : {"Autorizado :___/__/____ Ass:___________________________",
                                   "Saida      :___/__/____ Ass:___________________________",
                                   "Entrega    :___/__/____ Ass:___________________________"}) {
        rolo.Pular(1);
        r(QString::fromLatin1(assinatura));
    }
    rolo.Pular(2);
    for (int k = 0; k < LinhasAvancar(); ++k) rolo.Linha(QStringLiteral(" "));
    GravarLog(QStringLiteral("Romaneio Saida (Bobina) Impresso: ID: "));
}

void TRomaneioSaidaOMQ::ImprimirLinhas() {
    constexpr int Largura = 66;
    PassthruWrite(QByteArray("\x1b\x40\x1b\x0f\x1b\x61\x01", 7));
    const TEmpresaRomaneio empresa = EmpresaRomaneio();
    TNotas& n = Notas();
    Escrever(empresa.Fantasia);
    Escrever(empresa.Endereco);
    if (!empresa.Fone.trimmed().isEmpty()) Escrever(empresa.Fone);
    PassthruWrite(QByteArray("\x1b\x61\x00", 3));
    for (const TLinha& l :
         Cabecalho(empresa.Fantasia, QString(Largura, u'-'),
                   QStringLiteral("-------------------------- D E S T I N O -------------------------")))
        Escrever(l.Texto);
    Escrever(QString(Largura, u'-'));
    Escrever(QStringLiteral("Codigo Descricao                        Qtde Un  Pr Unit Sub Total"));
    Escrever(QStringLiteral("====== ================================ ==== == ======== ========="));

    TNotas_Items& itens = n.Items();
    int impressos = 0;
    for (itens.First(); !itens.Eof(); itens.Next(), ++impressos) {
        Produtos().FindByKey(itens.GetCodProduto());
        const QString codigo = CodigoProduto(), descricao = DescricaoLinha();
        const auto valores = [&](const QString& Codigo, const QString& Descricao) {
            return Format(QStringLiteral("%-6.6s %-32.32s %4.4s %2.2s %8.2n %9.2n"),
                          {Codigo, Descricao, FloatToStr(itens.GetQtde()), Produtos().GetUnidade(),
                           itens.GetPreco().ToDouble(), TotalLinha(itens).ToDouble()});
        };
        if (descricao.size() < 33) {
            Escrever(valores(codigo, descricao));
        } else {
            Escrever(Format(QStringLiteral("%-6.6s %-49.49s"), {codigo, descricao}));
            Escrever(valores(QString(), QString()));
        }
    }
    Escrever(QString(Largura, u'-'));
    Escrever(Format(QStringLiteral("Qtde de Itens : %4d                  Valor Bruto   : %12.2n"),
                    {impressos, (n.GetTotal() - n.GetTotDescIt()).ToDouble()}));
    Escrever(Format(QStringLiteral("                                      Desc. Sub Tot : %12.2n"),
                    {n.GetValorDesc().ToDouble()}));
    Escrever(Format(QStringLiteral("Qtde Volumes  : ____                  Valor Liquido : %12.2n"),
                    {n.GetValorContabil().ToDouble()}));
    for (const char* assinatura : {"Autorizado :___/__/____ Ass:___________________________",
                                   "Saida      :___/__/____ Ass:___________________________",
                                   "Entrega    :___/__/____ Ass:___________________________"}) {
        Escrever(QString());
        Escrever(QString::fromLatin1(assinatura));
    }
    for (int k = 0; k < LinhasAvancar(); ++k) Escrever(QString());
    GravarLog(QStringLiteral("Romaneio Saida (Bobina) Impresso: ID: "));
}

void TRomaneioSaidaEspelho::Validar() {
    ValidarCadastrada();
    ValidarReimpressao(QStringLiteral("Acesso Negado."));
}

void TRomaneioSaidaEspelho::ImprimirLinhas() {
    constexpr int Largura = 48;
    const QByteArray comprimida("\x1bP\x0f", 3);
    PassthruWrite(QByteArray("\x1bP\x12", 3));
    if (const int c = CodigoCliente(); c == 16 || c == 25 || c == 32) PassthruWrite(comprimida);
    PassthruWrite(QByteArray("\x1b\x32\x1bM\x1bO", 6));
    if (GetLocalConfig().GetFonteComprimida()) PassthruWrite(comprimida);
    const auto linha = [](const QString& Texto) { Escrever(PadR(Texto, Largura)); };
    const QString regua(Largura, u'-');
    const TEmpresaRomaneio empresa = EmpresaRomaneio();
    TNotas& n = Notas();

    linha(PadC(QStringLiteral(" * * *   L I S T A G E M   * * * "), Largura));
    linha(QString());
    linha(empresa.Fantasia);
    linha(empresa.Endereco);
    if (!empresa.Fone.trimmed().isEmpty()) linha(QStringLiteral("FONE: ") + empresa.Fone);
    linha(regua);
    linha(QStringLiteral("No DOC. : ") + n.GetDocumento());
    linha(QStringLiteral("CFOP    : ") + n.GetCFOP() + QStringLiteral("-") + DescricaoCFOP());
    linha(QStringLiteral("EMISSAO : ") + Data(n.GetDataEntSaid()));
    const QVariant cliente = n.GetCodCliente();
    if (cliente.isNull()) {
        linha(QStringLiteral("CLIENTE : C O N S U M I D O R"));
    } else {
        linha(QStringLiteral("CLIENTE : ") + StrZero(cliente.toInt(), 5) + QStringLiteral("-") + n.GetNomeCliente());
        linha(QStringLiteral("ENDERECO: ") + VarToStr(n.GetEndereco()));
        linha(QStringLiteral("BAIRRO  : ") + VarToStr(n.GetBairro()) + QStringLiteral("  ") + VarToStr(n.GetCidade()) +
              QStringLiteral("-") + VarToStr(n.GetUF()));
        linha(QStringLiteral("FONE    : ") + VarToStr(n.GetFone()));
        linha(QStringLiteral("CPF/CNPJ: ") + PadR(VarToStr(n.GetCGC()), 20));
    }
    if (const QVariant transp = n.GetTransportadorID(); !transp.isNull())
        linha(QStringLiteral("TRANSP. : ") + StrZero(transp.toInt(), 5) + QStringLiteral("-") +
              (Fornecedores().FindByKey(transp) ? Fornecedores().GetRazaoSocial() : QString()));
    linha(QStringLiteral("OBSERV. : ") + VarToStr(n.GetObservacao()));
    linha(regua);
    Escrever(QStringLiteral("IT. CODIGO        DESCRICAO                     "));
    Escrever(QStringLiteral("               QTDE        PRECO        SUBTOTAL"));
    linha(regua);

    TNotas_Items& itens = n.Items();
    int numero = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        Produtos().FindByKey(itens.GetCodProduto());
        const QString descricao = PadR(RemoverAcentos(DescricaoLinha()), 40);
        linha(Format(QStringLiteral("%3.3s %-14.14s%-30.30s"), {StrZero(++numero, 3), CodigoProduto(), descricao.left(30)}));
        linha(descricao.mid(30, 10) + PadL(FormatFloat(QStringLiteral("##0.000"), itens.GetQtde()), 9) +
              QStringLiteral(" x ") + PadL(FormatCurr(QStringLiteral("#,##0.00"), itens.GetPreco()), 10) +
              QStringLiteral("=") + PadL(FormatCurr(QStringLiteral("#,##0.00"), TotalLinha(itens)), 15));
    }
    linha(regua);
    linha(Format(QStringLiteral("QTDE ITENS : %-8.8s VR BRUTO   : %13.13s"),
                 {QString::number(numero), Numero(n.GetTotal() - n.GetTotDescIt())}));
    linha(Format(QStringLiteral("%-21.21s DESC.SUBTOT: %13.13s"), {QString(), Numero(n.GetValorDesc())}));
    linha(Format(QStringLiteral("%-21.21s VR LIQUIDO : %13.13s"),
                 {QStringLiteral("QTDE VOL.  : ____"), Numero(n.GetValorContabil())}));
    linha(QString());
    linha(QString());
    TNotas_Pgtos& pgtos = n.Pgtos();
    for (pgtos.First(); !pgtos.Eof(); pgtos.Next()) {
        QString forma;
        if (FormasPgto().FindByKey(pgtos.GetPgtoID())) forma = FormasPgto().GetDescricao();
        linha(Format(QStringLiteral("%-34.34s R$%11.11s"), {forma, Numero(pgtos.GetValor())}));
    }
    linha(regua);
    Escrever(QStringLiteral("OPERADOR    : ") + NomeUsuario());
    const TDateTime agora = Now();
    linha(Format(QStringLiteral("DATA        : %s  -  %s"),
                 {FormatDateTime(QStringLiteral("dd/mm/yyyy"), agora), FormatDateTime(QStringLiteral("hh:mm"), agora)}));
    linha(regua);
    if (Config)
        for (int i = 0; i < 8; ++i)
            if (const QString m = Config->GetLinhaCom(i); !m.trimmed().isEmpty()) Escrever(PadC(m, Largura));
    for (int k = 0; k < LinhasAvancar(); ++k) Escrever(QString());
    if (cliente.isNull())
        GravarLog(QStringLiteral("Espelho da Nota de Saida Impresso: ID: "), QStringLiteral("00000"),
                  QStringLiteral("C O N S U M I D O R"));
    else
        GravarLog(QStringLiteral("Espelho da Nota de Saida Impresso: ID: "));
}
