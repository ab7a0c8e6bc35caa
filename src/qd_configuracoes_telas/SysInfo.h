// Unit SysInfo: small questions about the machine and the operating system,
// answered from /proc, uname and Qt. Nothing here reports an error: a value
// that cannot be read stays empty (or zero).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

using TProcArray = QStringList;

// The memory figures of /proc/meminfo, in bytes; Carga is the percentage of
// physical memory in use.
struct TStatusMemoria {
    int Carga = 0;
    std::uint64_t FisicaTotal = 0, FisicaLivre = 0;
    std::uint64_t PaginacaoTotal = 0, PaginacaoLivre = 0;
    std::uint64_t VirtualTotal = 0, VirtualLivre = 0;
};

namespace SysInfo {

// Parses the text of /proc/meminfo (values in kB); a missing line gives 0.
TStatusMemoria LerStatusMemoria(const QString& MemInfo);
TStatusMemoria StatusMemoria();
std::uint64_t MemoriaFisicaTotal();
std::uint64_t MemoriaFisicaLivre();
// The kernel release "6.1.0-18-amd64" read as major 6, minor 1, build 0;
// Texto "OS Versão 6.1 build No 0".
void LerVersao(const QString& Release, int& Maior, int& Menor, int& Build, QString& Texto);
void VersaoSO(int& Maior, int& Menor, int& Build, QString& Texto);
void DescricaoVersaoSO(QString& Texto);
// The kernel's name ("Linux"); "Plataforma Desconhecida" when unreadable.
void PlataformaSO(QString& Texto);
void DiretorioAtual(QString& Texto);
// Appends the executable of every process; "Desconhecido" when its path
// cannot be read (another user's, a kernel thread's).
void ListarProcessos(TProcArray& Lista);
// The processor clock in MHz as the kernel reports it; 0 when unknown.
double VelocidadeCPU();
// The system's language by its own name, "português (Brasil)".
void IdiomaSistema(QString& Texto);
void NomeComputador(QString& Texto);
void NomeUsuarioSO(QString& Texto);
// "%d.%d (%d.%s)": kernel major, minor, build and the distribution's name.
void VersaoWindows(QString& Texto);
// The folders the Windows rows stand for: the system root and its libraries.
QString DiretorioSistemaRaiz();
QString DiretorioBibliotecas();

}  // namespace SysInfo
